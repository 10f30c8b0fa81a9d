<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ru_RU">
<context>
    <name>Form1</name>
    <message>
        <source>Правила игры:
В игре участвуют до 4-х человек. Каждому игроку, после регистрации предоставляется кредит в размере 2000$. Каждый игрок может делать ставки на одну или несколько лошадей. Если у игрока кончились деньги, то он выбывает из игры.  

Порядок игры:
1. надо зарегистрироваться
2. сделать ставки
3. нажать на кнопку «старт»</source>
        <translation>Règles du jeu :
Jusqu’à 4 personnes peuvent jouer. Après son inscription, chaque joueur reçoit un crédit de 2000 $. Chacun peut parier sur un ou plusieurs chevaux. Un joueur qui n’a plus d’argent est éliminé.  

Déroulement :
1. s’inscrire
2. parier
3. cliquer sur le bouton « départ »</translation>
    </message>
    <message>
        <source>Последнюю версию данной игры и еще несколько интересных игр  вы найдете на сайте</source>
        <translation>Retrouvez la dernière version de ce jeu et quelques autres jeux intéressants sur le site</translation>
    </message>
    <message>
        <source>Идея игры: команда «Ипподром»</source>
        <translation>Idée du jeu : l’équipe « Hippodrome »</translation>
    </message>
    <message>
        <source>Разработка: команда «Ипподром», 22.12.2026</source>
        <translation>Développement : l’équipe « Hippodrome », 22 décembre 2026</translation>
    </message>
    <message>
        <source>Сделать ставки</source>
        <translation>Parier</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Лошадь4</source>
        <translation>Cheval 4</translation>
    </message>
    <message>
        <source>Лошадь3</source>
        <translation>Cheval 3</translation>
    </message>
    <message>
        <source>Лошадь2</source>
        <translation>Cheval 2</translation>
    </message>
    <message>
        <source>Лошадь1</source>
        <translation>Cheval 1</translation>
    </message>
    <message>
        <source>Ваша ставка:</source>
        <translation>Votre mise :</translation>
    </message>
    <message>
        <source>Выберите ваше имя:</source>
        <translation>Choisir un nom :</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Введите ваше имя:</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source> Информация </source>
        <translation> Informations </translation>
    </message>
    <message>
        <source> Свернуть </source>
        <translation> Réduire </translation>
    </message>
    <message>
        <source> Выход </source>
        <translation> Quitter </translation>
    </message>
    <message>
        <source> Регистрация </source>
        <translation> Inscription </translation>
    </message>
    <message>
        <source> Старт </source>
        <translation> Départ </translation>
    </message>
    <message>
        <source> Сделать ставки </source>
        <translation> Parier </translation>
    </message>
    <message numerus="yes">
        <source>Ваш кредит: %n долларов</source>
        <translation>
            <numerusform>Votre crédit : %n dollar</numerusform>
            <numerusform>Votre crédit : %n dollars</numerusform>
        </translation>
    </message>
    <message>
        <source>Победила %1 лошадь</source>
        <translation>Le cheval %1 gagne</translation>
    </message>
    <message>
        <source>Ипподром</source>
        <translation>Hippodrome</translation>
    </message>
    <message>
        <source>показывает правила игры, а если они показаны, убирает их</source>
        <translation>affiche les règles du jeu, ou les masque si elles sont affichées</translation>
    </message>
    <message>
        <source>регистрирует игрока (до первого забега)</source>
        <translation>inscrit un joueur (avant la première course)</translation>
    </message>
    <message>
        <source>начинает забег</source>
        <translation>lance la course</translation>
    </message>
    <message>
        <source>открывает ставки (между забегами)</source>
        <translation>ouvre les paris (entre deux courses)</translation>
    </message>
    <message>
        <source>сворачивает окно</source>
        <translation>réduit la fenêtre</translation>
    </message>
    <message>
        <source>завершает игру</source>
        <translation>quitte le jeu</translation>
    </message>
    <message>
        <source>растягивает игру на весь экран и возвращает её размер</source>
        <translation>passe le jeu en plein écran, puis le remet à sa taille</translation>
    </message>
    <message>
        <source>панель «%1»</source>
        <translation>panneau « %1 »</translation>
    </message>
    <message>
        <source>Кредиты</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Лошади</source>
        <translation>Chevaux</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Регистрация не принята: введите имя.</source>
        <translation>Inscription refusée : saisissez un nom.</translation>
    </message>
    <message>
        <source>Регистрация не принята: игрок %1 уже есть.</source>
        <translation>Inscription refusée : %1 joue déjà.</translation>
    </message>
    <message>
        <source>Регистрация не принята: играют уже четыре игрока.</source>
        <translation>Inscription refusée : il y a déjà quatre joueurs.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите имя.</source>
        <translation>Pari refusé : choisissez un nom.</translation>
    </message>
    <message>
        <source>Ставка не принята: такая сумма вне допустимых пределов.</source>
        <translation>Pari refusé : ce montant n’est pas autorisé.</translation>
    </message>
    <message numerus="yes">
        <source>Ставка не принята: сумма больше кредита, %n долларов.</source>
        <translation>
            <numerusform>Pari refusé : le montant dépasse le crédit de %n dollar.</numerusform>
            <numerusform>Pari refusé : le montant dépasse le crédit de %n dollars.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не принята: сумма должна быть больше нуля.</source>
        <translation>Pari refusé : le montant doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>Панель «%1» открыта.</source>
        <translation>Panneau « %1 » ouvert.</translation>
    </message>
    <message>
        <source>Панель «%1» закрыта.</source>
        <translation>Panneau « %1 » fermé.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Клавиши: %1.</source>
        <translation>Touches : %1.</translation>
    </message>
    <message numerus="yes">
        <source>Зарегистрирован игрок %1, кредит %n долларов.</source>
        <translation>
            <numerusform>Joueur %1 inscrit, crédit de %n dollar.</numerusform>
            <numerusform>Joueur %1 inscrit, crédit de %n dollars.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не сделана: лошадь не выбрана.</source>
        <translation>Aucun pari : aucun cheval choisi.</translation>
    </message>
    <message numerus="yes">
        <source>Ставка принята: %1, лошадь %2, %3 долларов. Остался кредит %n долларов.</source>
        <translation>
            <numerusform>Pari enregistré : %1, cheval %2, %3 $. Crédit restant : %n dollar.</numerusform>
            <numerusform>Pari enregistré : %1, cheval %2, %3 $. Crédit restant : %n dollars.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не принята: в поле имени не имя выбранного игрока. Выберите имя из списка.</source>
        <translation>Pari refusé : le champ du nom ne contient pas le nom du joueur choisi. Choisissez un nom dans la liste.</translation>
    </message>
    <message>
        <source>Забег начался.</source>
        <translation>La course est lancée.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n долларов</source>
        <translation>
            <numerusform>%1 : %n dollar</numerusform>
            <numerusform>%1 : %n dollars</numerusform>
        </translation>
    </message>
</context>
</TS>
