<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
        <translation>Rules of the game:
Up to 4 people can play. After registering, each player is given a credit of $2000. Each player can bet on one horse or on several. A player who runs out of money drops out of the game.  

How to play:
1. register
2. place your bets
3. press the “start” button</translation>
    </message>
    <message>
        <source>Последнюю версию данной игры и еще несколько интересных игр  вы найдете на сайте</source>
        <translation>You will find the latest version of this game and a few more interesting games on the website</translation>
    </message>
    <message>
        <source>Идея игры: команда «Ипподром»</source>
        <translation>Game idea: the Hippodrome team</translation>
    </message>
    <message>
        <source>Разработка: команда «Ипподром», 22.12.2026</source>
        <translation>Development: the Hippodrome team, 22 December 2026</translation>
    </message>
    <message>
        <source>Сделать ставки</source>
        <translation>Place bets</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Лошадь4</source>
        <translation>Horse 4</translation>
    </message>
    <message>
        <source>Лошадь3</source>
        <translation>Horse 3</translation>
    </message>
    <message>
        <source>Лошадь2</source>
        <translation>Horse 2</translation>
    </message>
    <message>
        <source>Лошадь1</source>
        <translation>Horse 1</translation>
    </message>
    <message>
        <source>Ваша ставка:</source>
        <translation>Your bet:</translation>
    </message>
    <message>
        <source>Выберите ваше имя:</source>
        <translation>Choose your name:</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Введите ваше имя:</source>
        <translation>Enter your name:</translation>
    </message>
    <message>
        <source> Информация </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Information </translation>
    </message>
    <message>
        <source> Свернуть </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Minimize </translation>
    </message>
    <message>
        <source> Выход </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Exit </translation>
    </message>
    <message>
        <source> Регистрация </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Registration </translation>
    </message>
    <message>
        <source> Старт </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Start </translation>
    </message>
    <message>
        <source> Сделать ставки </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Place bets </translation>
    </message>
    <message numerus="yes">
        <source>Ваш кредит: %n долларов</source>
        <extracomment>The stakes panel&apos;s credit line. The Russian keeps &quot;долларов&quot; for every number, as the game has always written it; every other language gives each number its own form.</extracomment>
        <translation>
            <numerusform>Your credit: %n dollar</numerusform>
            <numerusform>Your credit: %n dollars</numerusform>
        </translation>
    </message>
    <message>
        <source>Победила %1 лошадь</source>
        <extracomment>The line below the track when a race ends: %1 is the winning horse, 1 to 4.</extracomment>
        <translation>Horse %1 wins</translation>
    </message>
    <message>
        <source>Ипподром</source>
        <translation>Hippodrome</translation>
    </message>
    <message>
        <source>показывает правила игры, а если они показаны, убирает их</source>
        <translation>shows the rules of the game, or hides them when they are shown</translation>
    </message>
    <message>
        <source>регистрирует игрока (до первого забега)</source>
        <translation>registers a player (until the first race)</translation>
    </message>
    <message>
        <source>начинает забег</source>
        <translation>starts the race</translation>
    </message>
    <message>
        <source>открывает ставки (между забегами)</source>
        <translation>opens the bets (between races)</translation>
    </message>
    <message>
        <source>сворачивает окно</source>
        <translation>minimizes the window</translation>
    </message>
    <message>
        <source>завершает игру</source>
        <translation>ends the game</translation>
    </message>
    <message>
        <source>растягивает игру на весь экран и возвращает её размер</source>
        <translation>fits the game to the screen, and back to its own size</translation>
    </message>
    <message>
        <source>Кредиты</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Лошади</source>
        <translation>Horses</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>говорит, кто ведёт и порядок лошадей, между забегами итог последнего</source>
        <translation>tells who leads and the horses’ order; between races, the last result</translation>
    </message>
    <message>
        <source>Забег</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>говорит клавиши игры</source>
        <translation>tells the game’s keys</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Регистрация не принята: введите имя.</source>
        <translation>Registration refused: type a name.</translation>
    </message>
    <message>
        <source>Регистрация не принята: игрок %1 уже есть.</source>
        <translation>Registration refused: %1 is already playing.</translation>
    </message>
    <message>
        <source>Регистрация не принята: играют уже четыре игрока.</source>
        <translation>Registration refused: four players are playing already.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите имя.</source>
        <translation>Stake refused: choose a name.</translation>
    </message>
    <message>
        <source>Ставка не принята: такая сумма вне допустимых пределов.</source>
        <translation>Stake refused: that amount is out of range.</translation>
    </message>
    <message numerus="yes">
        <source>Ставка не принята: сумма больше кредита, %n долларов.</source>
        <translation>
            <numerusform>Stake refused: the amount is above the credit of %n dollar.</numerusform>
            <numerusform>Stake refused: the amount is above the credit of %n dollars.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не принята: сумма должна быть больше нуля.</source>
        <translation>Stake refused: the amount must be above zero.</translation>
    </message>
    <message>
        <source>Панель «%1» открыта.</source>
        <translation>Panel “%1” open.</translation>
    </message>
    <message>
        <source>Панель «%1» закрыта.</source>
        <translation>Panel “%1” closed.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>Format only: a key (%1, &quot;F1&quot;) and the name of its toolbar button or command (%2, &quot;Information&quot;), one item of the list of keys.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Клавиши: %1.</source>
        <extracomment>%1 is the list of every key with its button, joined as the list separator says.</extracomment>
        <translation>Keys: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Зарегистрирован игрок %1, кредит %n долларов.</source>
        <translation>
            <numerusform>Player %1 registered, credit %n dollar.</numerusform>
            <numerusform>Player %1 registered, credit %n dollars.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не сделана: лошадь не выбрана.</source>
        <translation>No stake made: no horse chosen.</translation>
    </message>
    <message>
        <source>Ставка не принята: в поле имени не имя выбранного игрока. Выберите имя из списка.</source>
        <translation>Stake refused: the name field does not show the chosen player&apos;s name. Choose a name from the list.</translation>
    </message>
    <message>
        <source>Забег начался.</source>
        <translation>The race has started.</translation>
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
            <numerusform>%1: %n dollar</numerusform>
            <numerusform>%1: %n dollars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n долларов</source>
        <extracomment>An amount of play dollars inside a sentence, as in &quot;Stake booked: Ann, horse 2, 500 dollars.&quot;.</extracomment>
        <translation>
            <numerusform>%n dollar</numerusform>
            <numerusform>%n dollars</numerusform>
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
            <numerusform>Your credit: %n dollar</numerusform>
            <numerusform>Your credit: %n dollars</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the list of credits said when a race ends (%1): the sentence&apos;s full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите лошадь от 1 до 4.</source>
        <translation>Stake refused: choose a horse from 1 to 4.</translation>
    </message>
    <message>
        <source>Ставка не принята: идёт забег.</source>
        <translation>Stake refused: a race is running.</translation>
    </message>
    <message>
        <source>Ставка не принята: выигрыш превысил бы наибольший возможный кредит.</source>
        <translation>Stake refused: a win would pass the largest credit there can be.</translation>
    </message>
    <message numerus="yes">
        <source>%1, пробелов в конце: %n</source>
        <extracomment>A player&apos;s name (%1) whose end has blanks, which are not heard: how many (%n).</extracomment>
        <translation>
            <numerusform>%1, with a blank at the end</numerusform>
            <numerusform>%1, with %n blanks at the end</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставки на скачки, до четырёх игроков. Сначала регистрация. %1</source>
        <extracomment>The window&apos;s description at the start, said with its name: %1 is the sentence of the keys.</extracomment>
        <translation>Bets on a horse race, up to four players. Register first. %1</translation>
    </message>
    <message>
        <source>Клавиши — F6.</source>
        <translation>Keys: F6.</translation>
    </message>
    <message>
        <source>Окно свёрнуто.</source>
        <translation>Window minimized.</translation>
    </message>
    <message>
        <source>Игра окончена.</source>
        <translation>The game is over.</translation>
    </message>
    <message>
        <source>Ставка принята: %1, лошадь %2, %3. Кредит %4.</source>
        <extracomment>Joined sentence, short, as it is heard after every stake: %1 is the player&apos;s name, %2 the horse (1 to 4), %3 the stake, a bare number, and %4 the credit left, an amount of dollars already worded (&quot;1500 dollars&quot;).</extracomment>
        <translation>Stake booked: %1, horse %2, $%3. Credit: %4.</translation>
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
        <translation>registration</translation>
    </message>
    <message>
        <source>старт</source>
        <extracomment>Painted on the toolbar&apos;s start button, lower case as the Russian.</extracomment>
        <translation>start</translation>
    </message>
    <message>
        <source>сделать ставки</source>
        <extracomment>Painted on the toolbar&apos;s stakes button, lower case as the Russian; about 16 letters fit.</extracomment>
        <translation>place bets</translation>
    </message>
</context>
<context>
    <name>RaceCaller</name>
    <message>
        <source>Лошадь %1</source>
        <translation>Horse %1</translation>
    </message>
    <message>
        <source>Лошадь %1, место %2</source>
        <translation>Horse %1, place %2</translation>
    </message>
    <message>
        <source>Ведёт лошадь %1.</source>
        <translation>Horse %1 leads.</translation>
    </message>
    <message>
        <source>Половина дистанции: %1.</source>
        <translation>Halfway: %1.</translation>
    </message>
    <message>
        <source>Следом: %1.</source>
        <translation>Then %1.</translation>
    </message>
    <message>
        <source>Ведёт лошадь %1. Порядок: %2.</source>
        <translation>Horse %1 leads. Order: %2.</translation>
    </message>
    <message>
        <source>Последний забег: победила лошадь %1. Следом: %2.</source>
        <translation>Last race: horse %1 won. Then %2.</translation>
    </message>
    <message>
        <source>Забегов ещё не было.</source>
        <translation>No race yet.</translation>
    </message>
</context>
<context>
    <name>UnansweredKeys</name>
    <message>
        <source>Ставки закрыты до конца забега.</source>
        <translation>Bets are closed until the race ends.</translation>
    </message>
    <message>
        <source>Регистрация закрыта: игра уже началась.</source>
        <translation>Registration is closed: the game has begun.</translation>
    </message>
    <message>
        <source>Ставку делает кнопка Ok: до неё — клавишей Tab.</source>
        <translation>The OK button places the bet: Tab takes you there.</translation>
    </message>
    <message>
        <source>Панель закрывает кнопка «Отменить».</source>
        <translation>The Cancel button closes the panel.</translation>
    </message>
    <message>
        <source>Правила закрывает F1.</source>
        <translation>F1 closes the rules.</translation>
    </message>
    <message>
        <source>Открытых панелей нет.</source>
        <translation>No panel is open.</translation>
    </message>
    <message>
        <source>Полей нет: F2 — регистрация, F3 — ставки, F6 — клавиши.</source>
        <translation>Nothing to move to: F2 — registration, F3 — bets, F6 — keys.</translation>
    </message>
    <message>
        <source>Забег уже идёт.</source>
        <translation>The race is already running.</translation>
    </message>
</context>
</TS>
