<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ru_RU">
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
        <translation>Spielregeln:
Es spielen bis zu 4 Personen. Nach der Anmeldung erhält jeder Spieler ein Guthaben von 2000 $. Jeder kann auf ein Pferd oder auf mehrere wetten. Wer kein Geld mehr hat, scheidet aus.  

So wird gespielt:
1. anmelden
2. Wetten abgeben
3. auf „starten“ klicken</translation>
    </message>
    <message>
        <source>Последнюю версию данной игры и еще несколько интересных игр  вы найдете на сайте</source>
        <translation>Die neueste Version dieses Spiels und weitere spannende Spiele finden Sie auf der Website</translation>
    </message>
    <message>
        <source>Идея игры: команда «Ипподром»</source>
        <translation>Spielidee: Team „Hippodrom“</translation>
    </message>
    <message>
        <source>Разработка: команда «Ипподром», 22.12.2026</source>
        <translation>Entwicklung: Team „Hippodrom“, 22.12.2026</translation>
    </message>
    <message>
        <source>Сделать ставки</source>
        <translation>Wetten abgeben</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Лошадь4</source>
        <translation>Pferd 4</translation>
    </message>
    <message>
        <source>Лошадь3</source>
        <translation>Pferd 3</translation>
    </message>
    <message>
        <source>Лошадь2</source>
        <translation>Pferd 2</translation>
    </message>
    <message>
        <source>Лошадь1</source>
        <translation>Pferd 1</translation>
    </message>
    <message>
        <source>Ваша ставка:</source>
        <translation>Ihr Einsatz:</translation>
    </message>
    <message>
        <source>Выберите ваше имя:</source>
        <translation>Name wählen:</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Введите ваше имя:</source>
        <translation>Name eingeben:</translation>
    </message>
    <message>
        <source> Информация </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Info </translation>
    </message>
    <message>
        <source> Свернуть </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Minimieren </translation>
    </message>
    <message>
        <source> Выход </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Beenden </translation>
    </message>
    <message>
        <source> Регистрация </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Anmelden </translation>
    </message>
    <message>
        <source> Старт </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Starten </translation>
    </message>
    <message>
        <source> Сделать ставки </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Wetten abgeben </translation>
    </message>
    <message numerus="yes">
        <source>Ваш кредит: %n долларов</source>
        <extracomment>The stakes panel&apos;s credit line. The Russian keeps &quot;долларов&quot; for every number, as the game has always written it; every other language gives each number its own form.</extracomment>
        <translation>
            <numerusform>Ihr Guthaben: %n Dollar</numerusform>
            <numerusform>Ihr Guthaben: %n Dollar</numerusform>
        </translation>
    </message>
    <message>
        <source>Победила %1 лошадь</source>
        <extracomment>The line below the track when a race ends: %1 is the winning horse, 1 to 4.</extracomment>
        <translation>Pferd %1 gewinnt</translation>
    </message>
    <message>
        <source>Ипподром</source>
        <translation>Hippodrom</translation>
    </message>
    <message>
        <source>показывает правила игры, а если они показаны, убирает их</source>
        <translation>zeigt die Spielregeln an oder blendet sie wieder aus</translation>
    </message>
    <message>
        <source>регистрирует игрока (до первого забега)</source>
        <translation>meldet einen Spieler an (bis zum ersten Rennen)</translation>
    </message>
    <message>
        <source>начинает забег</source>
        <translation>startet das Rennen</translation>
    </message>
    <message>
        <source>открывает ставки (между забегами)</source>
        <translation>öffnet die Wetten (zwischen den Rennen)</translation>
    </message>
    <message>
        <source>сворачивает окно</source>
        <translation>minimiert das Fenster</translation>
    </message>
    <message>
        <source>завершает игру</source>
        <translation>beendet das Spiel</translation>
    </message>
    <message>
        <source>растягивает игру на весь экран и возвращает её размер</source>
        <translation>schaltet zwischen Vollbild und normaler Größe um</translation>
    </message>
    <message>
        <source>Кредиты</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Лошади</source>
        <translation>Pferde</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Bildschirmfüllend</translation>
    </message>
    <message>
        <source>говорит, кто ведёт и порядок лошадей, между забегами итог последнего</source>
        <translation>sagt, wer führt und wie die Pferde liegen, zwischen den Rennen das letzte Ergebnis</translation>
    </message>
    <message>
        <source>Забег</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>говорит клавиши игры</source>
        <translation>sagt die Tasten des Spiels</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Регистрация не принята: введите имя.</source>
        <translation>Anmeldung abgelehnt: bitte einen Namen eingeben.</translation>
    </message>
    <message>
        <source>Регистрация не принята: игрок %1 уже есть.</source>
        <translation>Anmeldung abgelehnt: %1 spielt schon mit.</translation>
    </message>
    <message>
        <source>Регистрация не принята: играют уже четыре игрока.</source>
        <translation>Anmeldung abgelehnt: Es spielen schon vier Spieler.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите имя.</source>
        <translation>Wette abgelehnt: bitte einen Namen wählen.</translation>
    </message>
    <message>
        <source>Ставка не принята: такая сумма вне допустимых пределов.</source>
        <translation>Wette abgelehnt: Dieser Betrag ist nicht zulässig.</translation>
    </message>
    <message numerus="yes">
        <source>Ставка не принята: сумма больше кредита, %n долларов.</source>
        <translation>
            <numerusform>Wette abgelehnt: Der Betrag übersteigt das Guthaben von %n Dollar.</numerusform>
            <numerusform>Wette abgelehnt: Der Betrag übersteigt das Guthaben von %n Dollar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не принята: сумма должна быть больше нуля.</source>
        <translation>Wette abgelehnt: Der Betrag muss größer als null sein.</translation>
    </message>
    <message>
        <source>Панель «%1» открыта.</source>
        <translation>Bereich „%1“ geöffnet.</translation>
    </message>
    <message>
        <source>Панель «%1» закрыта.</source>
        <translation>Bereich „%1“ geschlossen.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>Format only: a key (%1, &quot;F1&quot;) and the name of its toolbar button or command (%2, &quot;Information&quot;), one item of the list of keys.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Клавиши: %1.</source>
        <extracomment>%1 is the list of every key with its button, joined as the list separator says.</extracomment>
        <translation>Tasten: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Зарегистрирован игрок %1, кредит %n долларов.</source>
        <translation>
            <numerusform>Spieler %1 angemeldet, Guthaben %n Dollar.</numerusform>
            <numerusform>Spieler %1 angemeldet, Guthaben %n Dollar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не сделана: лошадь не выбрана.</source>
        <translation>Keine Wette abgegeben: kein Pferd gewählt.</translation>
    </message>
    <message>
        <source>Ставка не принята: в поле имени не имя выбранного игрока. Выберите имя из списка.</source>
        <translation>Wette abgelehnt: Im Namensfeld steht nicht der Name des gewählten Spielers. Bitte einen Namen aus der Liste wählen.</translation>
    </message>
    <message>
        <source>Забег начался.</source>
        <translation>Das Rennen läuft.</translation>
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
            <numerusform>%1: %n Dollar</numerusform>
            <numerusform>%1: %n Dollar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n долларов</source>
        <extracomment>An amount of play dollars inside a sentence, as in &quot;Stake booked: Ann, horse 2, 500 dollars.&quot;.</extracomment>
        <translation>
            <numerusform>%n Dollar</numerusform>
            <numerusform>%n Dollar</numerusform>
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
            <numerusform>Ihr Guthaben: %n Dollar</numerusform>
            <numerusform>Ihr Guthaben: %n Dollar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the list of credits said when a race ends (%1): the sentence&apos;s full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите лошадь от 1 до 4.</source>
        <translation>Wette abgelehnt: bitte ein Pferd von 1 bis 4 wählen.</translation>
    </message>
    <message>
        <source>Ставка не принята: идёт забег.</source>
        <translation>Wette abgelehnt: Das Rennen läuft.</translation>
    </message>
    <message>
        <source>Ставка не принята: выигрыш превысил бы наибольший возможный кредит.</source>
        <translation>Wette abgelehnt: Der Gewinn würde das größtmögliche Guthaben übersteigen.</translation>
    </message>
    <message numerus="yes">
        <source>%1, пробелов в конце: %n</source>
        <extracomment>A player&apos;s name (%1) whose end has blanks, which are not heard: how many (%n).</extracomment>
        <translation>
            <numerusform>%1, mit einem Leerzeichen am Ende</numerusform>
            <numerusform>%1, mit %n Leerzeichen am Ende</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставки на скачки, до четырёх игроков. Сначала регистрация. %1</source>
        <extracomment>The window&apos;s description at the start, said with its name: %1 is the sentence of the keys.</extracomment>
        <translation>Wetten auf ein Pferderennen, bis zu vier Spieler. Zuerst anmelden. %1</translation>
    </message>
    <message>
        <source>Клавиши — F6.</source>
        <translation>Tasten: F6.</translation>
    </message>
    <message>
        <source>Окно свёрнуто.</source>
        <translation>Fenster minimiert.</translation>
    </message>
    <message>
        <source>Игра окончена.</source>
        <translation>Das Spiel ist zu Ende.</translation>
    </message>
    <message>
        <source>Ставка принята: %1, лошадь %2, %3. Кредит %4.</source>
        <extracomment>Joined sentence, short, as it is heard after every stake: %1 is the player&apos;s name, %2 the horse (1 to 4), %3 the stake, a bare number, and %4 the credit left, an amount of dollars already worded (&quot;1500 dollars&quot;).</extracomment>
        <translation>Wette angenommen: %1, Pferd %2, %3. Guthaben: %4.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ипподром</source>
        <extracomment>The game&apos;s name, painted large on the rules panel (a picture 151 by 44 pixels: a long name is drawn smaller).</extracomment>
        <translation>Hippodrom</translation>
    </message>
    <message>
        <source>регистрация</source>
        <extracomment>Painted on the toolbar&apos;s registration button, lower case as the Russian; about 14 letters fit.</extracomment>
        <translation>anmelden</translation>
    </message>
    <message>
        <source>старт</source>
        <extracomment>Painted on the toolbar&apos;s start button, lower case as the Russian.</extracomment>
        <translation>starten</translation>
    </message>
    <message>
        <source>сделать ставки</source>
        <extracomment>Painted on the toolbar&apos;s stakes button, lower case as the Russian; about 16 letters fit.</extracomment>
        <translation>wetten</translation>
    </message>
</context>
<context>
    <name>RaceCaller</name>
    <message>
        <source>Лошадь %1</source>
        <translation>Pferd %1</translation>
    </message>
    <message>
        <source>Лошадь %1, место %2</source>
        <translation>Pferd %1, Platz %2</translation>
    </message>
    <message>
        <source>Ведёт лошадь %1.</source>
        <translation>Pferd %1 führt.</translation>
    </message>
    <message>
        <source>Половина дистанции: %1.</source>
        <translation>Halbe Strecke: %1.</translation>
    </message>
    <message>
        <source>Следом: %1.</source>
        <translation>Dahinter: %1.</translation>
    </message>
    <message>
        <source>Ведёт лошадь %1. Порядок: %2.</source>
        <translation>Pferd %1 führt. Reihenfolge: %2.</translation>
    </message>
    <message>
        <source>Последний забег: победила лошадь %1. Следом: %2.</source>
        <translation>Letztes Rennen: Pferd %1 hat gewonnen. Dahinter: %2.</translation>
    </message>
    <message>
        <source>Забегов ещё не было.</source>
        <translation>Noch kein Rennen.</translation>
    </message>
</context>
<context>
    <name>UnansweredKeys</name>
    <message>
        <source>Ставки закрыты до конца забега.</source>
        <translation>Wetten sind bis zum Ende des Rennens geschlossen.</translation>
    </message>
    <message>
        <source>Регистрация закрыта: игра уже началась.</source>
        <translation>Anmeldung geschlossen: Das Spiel hat begonnen.</translation>
    </message>
    <message>
        <source>Ставку делает кнопка Ok: до неё — клавишей Tab.</source>
        <translation>Die Wette gibt die Schaltfläche OK ab: Tab führt dorthin.</translation>
    </message>
    <message>
        <source>Панель закрывает кнопка «Отменить».</source>
        <translation>Den Bereich schließt die Schaltfläche „Abbrechen“.</translation>
    </message>
    <message>
        <source>Правила закрывает F1.</source>
        <translation>F1 schließt die Regeln.</translation>
    </message>
    <message>
        <source>Открытых панелей нет.</source>
        <translation>Kein Bereich ist geöffnet.</translation>
    </message>
    <message>
        <source>Полей нет: F2 — регистрация, F3 — ставки, F6 — клавиши.</source>
        <translation>Kein Feld: F2 — Anmeldung, F3 — Wetten, F6 — Tasten.</translation>
    </message>
    <message>
        <source>Забег уже идёт.</source>
        <translation>Das Rennen läuft bereits.</translation>
    </message>
</context>
</TS>
