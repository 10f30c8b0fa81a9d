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
        <extracomment>The rules panel. Keep the line breaks of the list; each line is wrapped to the panel&apos;s width.</extracomment>
        <translation>Règles du jeu&#xa0;:
Jusqu’à 4 personnes peuvent jouer. Après son inscription, chaque joueur reçoit un crédit de 2000&#xa0;$. Chacun peut parier sur un ou plusieurs chevaux. Un joueur qui n’a plus d’argent est éliminé.  

Déroulement&#xa0;:
1. s’inscrire
2. parier
3. cliquer sur le bouton «&#xa0;départ&#xa0;»</translation>
    </message>
    <message>
        <source>Последнюю версию данной игры и еще несколько интересных игр  вы найдете на сайте</source>
        <translation>Retrouvez la dernière version de ce jeu et quelques autres jeux intéressants sur le site</translation>
    </message>
    <message>
        <source>Идея игры: команда «Ипподром»</source>
        <translation>Idée du jeu&#xa0;: l’équipe «&#xa0;Hippodrome&#xa0;»</translation>
    </message>
    <message>
        <source>Разработка: команда «Ипподром», 22.12.2026</source>
        <translation>Développement&#xa0;: l’équipe «&#xa0;Hippodrome&#xa0;», 22&#xa0;décembre 2026</translation>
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
        <translation>Cheval&#xa0;4</translation>
    </message>
    <message>
        <source>Лошадь3</source>
        <translation>Cheval&#xa0;3</translation>
    </message>
    <message>
        <source>Лошадь2</source>
        <translation>Cheval&#xa0;2</translation>
    </message>
    <message>
        <source>Лошадь1</source>
        <translation>Cheval&#xa0;1</translation>
    </message>
    <message>
        <source>Ваша ставка:</source>
        <translation>Votre mise&#xa0;:</translation>
    </message>
    <message>
        <source>Выберите ваше имя:</source>
        <translation>Choisir un nom&#xa0;:</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Введите ваше имя:</source>
        <translation>Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source> Информация </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Informations </translation>
    </message>
    <message>
        <source> Свернуть </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Réduire </translation>
    </message>
    <message>
        <source> Выход </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Quitter </translation>
    </message>
    <message>
        <source> Регистрация </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Inscription </translation>
    </message>
    <message>
        <source> Старт </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Départ </translation>
    </message>
    <message>
        <source> Сделать ставки </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Parier </translation>
    </message>
    <message numerus="yes">
        <source>Ваш кредит: %n долларов</source>
        <extracomment>The stakes panel&apos;s credit line. The Russian keeps &quot;долларов&quot; for every number, as the game has always written it; every other language gives each number its own form.</extracomment>
        <translation>
            <numerusform>Votre crédit&#xa0;: %n&#xa0;dollar</numerusform>
            <numerusform>Votre crédit&#xa0;: %n&#xa0;dollars</numerusform>
        </translation>
    </message>
    <message>
        <source>Победила %1 лошадь</source>
        <extracomment>The line below the track when a race ends: %1 is the winning horse, 1 to 4.</extracomment>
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
        <source>Кредиты</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Лошади</source>
        <translation>Chevaux</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>говорит, кто ведёт и порядок лошадей, между забегами итог последнего</source>
        <translation>dit qui mène et l’ordre des chevaux, entre les courses le dernier résultat</translation>
    </message>
    <message>
        <source>Забег</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>говорит клавиши игры</source>
        <translation>dit les touches du jeu</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Регистрация не принята: введите имя.</source>
        <translation>Inscription refusée&#xa0;: saisissez un nom.</translation>
    </message>
    <message>
        <source>Регистрация не принята: игрок %1 уже есть.</source>
        <translation>Inscription refusée&#xa0;: %1 joue déjà.</translation>
    </message>
    <message>
        <source>Регистрация не принята: играют уже четыре игрока.</source>
        <translation>Inscription refusée&#xa0;: il y a déjà quatre joueurs.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите имя.</source>
        <translation>Pari refusé&#xa0;: choisissez un nom.</translation>
    </message>
    <message>
        <source>Ставка не принята: такая сумма вне допустимых пределов.</source>
        <translation>Pari refusé&#xa0;: ce montant n’est pas autorisé.</translation>
    </message>
    <message numerus="yes">
        <source>Ставка не принята: сумма больше кредита, %n долларов.</source>
        <translation>
            <numerusform>Pari refusé&#xa0;: le montant dépasse le crédit de %n&#xa0;dollar.</numerusform>
            <numerusform>Pari refusé&#xa0;: le montant dépasse le crédit de %n&#xa0;dollars.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не принята: сумма должна быть больше нуля.</source>
        <translation>Pari refusé&#xa0;: le montant doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>Панель «%1» открыта.</source>
        <translation>Panneau «&#xa0;%1&#xa0;» ouvert.</translation>
    </message>
    <message>
        <source>Панель «%1» закрыта.</source>
        <translation>Panneau «&#xa0;%1&#xa0;» fermé.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>Format only: a key (%1, &quot;F1&quot;) and the name of its toolbar button or command (%2, &quot;Information&quot;), one item of the list of keys.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Клавиши: %1.</source>
        <extracomment>%1 is the list of every key with its button, joined as the list separator says.</extracomment>
        <translation>Touches&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Зарегистрирован игрок %1, кредит %n долларов.</source>
        <translation>
            <numerusform>Joueur %1 inscrit, crédit de %n&#xa0;dollar.</numerusform>
            <numerusform>Joueur %1 inscrit, crédit de %n&#xa0;dollars.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не сделана: лошадь не выбрана.</source>
        <translation>Aucun pari&#xa0;: aucun cheval choisi.</translation>
    </message>
    <message>
        <source>Ставка не принята: в поле имени не имя выбранного игрока. Выберите имя из списка.</source>
        <translation>Pari refusé&#xa0;: le champ du nom ne contient pas le nom du joueur choisi. Choisissez un nom dans la liste.</translation>
    </message>
    <message>
        <source>Забег начался.</source>
        <translation>La course est lancée.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Format only, said when a race ends: the winner line (%1, &quot;Horse 2 wins&quot;) and then the order behind it and every player&apos;s credit (%2, &quot;Then 3, 1, 4. Ann: 500 dollars, Bob: 2000 dollars.&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n долларов</source>
        <extracomment>One item of the list of credits said when a race ends: the player&apos;s name (%1) and credit.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n&#xa0;dollar</numerusform>
            <numerusform>%1&#xa0;: %n&#xa0;dollars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n долларов</source>
        <extracomment>An amount of play dollars inside a sentence, as in &quot;Stake booked: Ann, horse 2, 500 dollars.&quot;.</extracomment>
        <translation>
            <numerusform>%n&#xa0;dollar</numerusform>
            <numerusform>%n&#xa0;dollars</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list said in one sentence (&quot;F1 — Information, F2 — Registration&quot;): the comma and the blank after it, as the language writes them.</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Ваш кредит: %n долларов</source>
        <extracomment>Said when a name is chosen in the stakes panel&apos;s list: that player&apos;s credit.</extracomment>
        <translation>
            <numerusform>Votre crédit&#xa0;: %n&#xa0;dollar</numerusform>
            <numerusform>Votre crédit&#xa0;: %n&#xa0;dollars</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the list of credits said when a race ends (%1): the sentence&apos;s full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите лошадь от 1 до 4.</source>
        <translation>Pari refusé&#xa0;: choisissez un cheval de 1 à 4.</translation>
    </message>
    <message>
        <source>Ставка не принята: идёт забег.</source>
        <translation>Pari refusé&#xa0;: une course est en cours.</translation>
    </message>
    <message>
        <source>Ставка не принята: выигрыш превысил бы наибольший возможный кредит.</source>
        <translation>Pari refusé&#xa0;: le gain dépasserait le plus grand crédit possible.</translation>
    </message>
    <message numerus="yes">
        <source>%1, пробелов в конце: %n</source>
        <extracomment>A player&apos;s name (%1) whose end has blanks, which are not heard: how many (%n).</extracomment>
        <translation>
            <numerusform>%1, avec une espace à la fin</numerusform>
            <numerusform>%1, avec %n espaces à la fin</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставки на скачки, до четырёх игроков. Сначала регистрация. %1</source>
        <extracomment>The window&apos;s description at the start, said with its name: %1 is the sentence of the keys.</extracomment>
        <translation>Paris sur une course de chevaux, jusqu’à quatre joueurs. D’abord l’inscription. %1</translation>
    </message>
    <message>
        <source>Клавиши — F6.</source>
        <translation>Touches&#xa0;: F6.</translation>
    </message>
    <message>
        <source>Окно свёрнуто.</source>
        <translation>Fenêtre réduite.</translation>
    </message>
    <message>
        <source>Игра окончена.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>Ставка принята: %1, лошадь %2, %3. Кредит %4.</source>
        <extracomment>Joined sentence, short, as it is heard after every stake: %1 is the player&apos;s name, %2 the horse (1 to 4), %3 the stake, a bare number, and %4 the credit left, an amount of dollars already worded (&quot;1500 dollars&quot;).</extracomment>
        <translation>Pari enregistré&#xa0;: %1, cheval %2, %3. Crédit&#xa0;: %4.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ипподром</source>
        <extracomment>The game&apos;s name, painted large on the rules panel (a picture 151 by 44 pixels: a long name is drawn smaller).</extracomment>
        <translation>Hippodrome</translation>
    </message>
    <message>
        <source>регистрация</source>
        <extracomment>Painted on the toolbar&apos;s registration button, lower case as the Russian; about 14 letters fit.</extracomment>
        <translation>inscription</translation>
    </message>
    <message>
        <source>старт</source>
        <extracomment>Painted on the toolbar&apos;s start button, lower case as the Russian.</extracomment>
        <translation>départ</translation>
    </message>
    <message>
        <source>сделать ставки</source>
        <extracomment>Painted on the toolbar&apos;s stakes button, lower case as the Russian; about 16 letters fit.</extracomment>
        <translation>parier</translation>
    </message>
</context>
<context>
    <name>RaceCaller</name>
    <message>
        <source>Лошадь %1</source>
        <translation>Cheval&#xa0;%1</translation>
    </message>
    <message>
        <source>Лошадь %1, место %2</source>
        <translation>Cheval&#xa0;%1, place %2</translation>
    </message>
    <message>
        <source>Ведёт лошадь %1.</source>
        <translation>Le cheval %1 mène.</translation>
    </message>
    <message>
        <source>Половина дистанции: %1.</source>
        <translation>Mi-parcours&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Следом: %1.</source>
        <translation>Ensuite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Ведёт лошадь %1. Порядок: %2.</source>
        <translation>Le cheval %1 mène. Ordre&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Последний забег: победила лошадь %1. Следом: %2.</source>
        <translation>Dernière course&#xa0;: le cheval %1 a gagné. Ensuite&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Забегов ещё не было.</source>
        <translation>Pas encore de course.</translation>
    </message>
</context>
<context>
    <name>UnansweredKeys</name>
    <message>
        <source>Ставки закрыты до конца забега.</source>
        <translation>Les paris sont fermés jusqu’à la fin de la course.</translation>
    </message>
    <message>
        <source>Регистрация закрыта: игра уже началась.</source>
        <translation>Inscription fermée&#xa0;: la partie a commencé.</translation>
    </message>
    <message>
        <source>Ставку делает кнопка Ok: до неё — клавишей Tab.</source>
        <translation>Le bouton OK enregistre le pari&#xa0;: Tab y mène.</translation>
    </message>
    <message>
        <source>Панель закрывает кнопка «Отменить».</source>
        <translation>Le bouton «&#xa0;Annuler&#xa0;» ferme le panneau.</translation>
    </message>
    <message>
        <source>Правила закрывает F1.</source>
        <translation>F1 ferme les règles.</translation>
    </message>
    <message>
        <source>Открытых панелей нет.</source>
        <translation>Aucun panneau n’est ouvert.</translation>
    </message>
    <message>
        <source>Полей нет: F2 — регистрация, F3 — ставки, F6 — клавиши.</source>
        <translation>Aucun champ&#xa0;: F2 — inscription, F3 — paris, F6 — touches.</translation>
    </message>
    <message>
        <source>Забег уже идёт.</source>
        <translation>La course est déjà lancée.</translation>
    </message>
</context>
</TS>
