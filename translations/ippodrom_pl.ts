<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="ru_RU">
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
        <translation>Zasady gry:
Grać może do 4 osób. Po rejestracji każdy gracz dostaje kredyt w wysokości 2000$. Każdy gracz może obstawiać jednego konia albo kilka. Gracz, któremu skończą się pieniądze, odpada z gry.  

Przebieg gry:
1. zarejestruj się
2. obstaw zakłady
3. naciśnij przycisk „start”</translation>
    </message>
    <message>
        <source>Последнюю версию данной игры и еще несколько интересных игр  вы найдете на сайте</source>
        <translation>Najnowszą wersję tej gry i kilka innych ciekawych gier znajdziesz na stronie</translation>
    </message>
    <message>
        <source>Идея игры: команда «Ипподром»</source>
        <translation>Pomysł gry: zespół „Hipodrom”</translation>
    </message>
    <message>
        <source>Разработка: команда «Ипподром», 22.12.2026</source>
        <translation>Wykonanie: zespół „Hipodrom”, 22.12.2026</translation>
    </message>
    <message>
        <source>Сделать ставки</source>
        <translation>Obstaw zakłady</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Лошадь4</source>
        <translation>Koń 4</translation>
    </message>
    <message>
        <source>Лошадь3</source>
        <translation>Koń 3</translation>
    </message>
    <message>
        <source>Лошадь2</source>
        <translation>Koń 2</translation>
    </message>
    <message>
        <source>Лошадь1</source>
        <translation>Koń 1</translation>
    </message>
    <message>
        <source>Ваша ставка:</source>
        <translation>Twój zakład:</translation>
    </message>
    <message>
        <source>Выберите ваше имя:</source>
        <translation>Wybierz imię:</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Введите ваше имя:</source>
        <translation>Podaj imię:</translation>
    </message>
    <message>
        <source> Информация </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Informacje </translation>
    </message>
    <message>
        <source> Свернуть </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Minimalizuj </translation>
    </message>
    <message>
        <source> Выход </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Wyjście </translation>
    </message>
    <message>
        <source> Регистрация </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Rejestracja </translation>
    </message>
    <message>
        <source> Старт </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Start </translation>
    </message>
    <message>
        <source> Сделать ставки </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Obstaw zakłady </translation>
    </message>
    <message numerus="yes">
        <source>Ваш кредит: %n долларов</source>
        <extracomment>The stakes panel&apos;s credit line. The Russian keeps &quot;долларов&quot; for every number, as the game has always written it; every other language gives each number its own form.</extracomment>
        <translation>
            <numerusform>Twój kredyt: %n dolar</numerusform>
            <numerusform>Twój kredyt: %n dolary</numerusform>
            <numerusform>Twój kredyt: %n dolarów</numerusform>
        </translation>
    </message>
    <message>
        <source>Победила %1 лошадь</source>
        <extracomment>The line below the track when a race ends: %1 is the winning horse, 1 to 4.</extracomment>
        <translation>Wygrał koń %1</translation>
    </message>
    <message>
        <source>Ипподром</source>
        <translation>Hipodrom</translation>
    </message>
    <message>
        <source>показывает правила игры, а если они показаны, убирает их</source>
        <translation>pokazuje zasady gry, a gdy są widoczne, chowa je</translation>
    </message>
    <message>
        <source>регистрирует игрока (до первого забега)</source>
        <translation>rejestruje gracza (przed pierwszą gonitwą)</translation>
    </message>
    <message>
        <source>начинает забег</source>
        <translation>rozpoczyna gonitwę</translation>
    </message>
    <message>
        <source>открывает ставки (между забегами)</source>
        <translation>otwiera zakłady (między gonitwami)</translation>
    </message>
    <message>
        <source>сворачивает окно</source>
        <translation>minimalizuje okno</translation>
    </message>
    <message>
        <source>завершает игру</source>
        <translation>kończy grę</translation>
    </message>
    <message>
        <source>растягивает игру на весь экран и возвращает её размер</source>
        <translation>rozciąga grę na cały ekran i przywraca jej rozmiar</translation>
    </message>
    <message>
        <source>Кредиты</source>
        <translation>Kredyty</translation>
    </message>
    <message>
        <source>Лошади</source>
        <translation>Konie</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>говорит, кто ведёт и порядок лошадей, между забегами итог последнего</source>
        <translation>mówi, kto prowadzi i w jakiej kolejności są konie, między gonitwami wynik ostatniej</translation>
    </message>
    <message>
        <source>Забег</source>
        <translation>Gonitwa</translation>
    </message>
    <message>
        <source>говорит клавиши игры</source>
        <translation>mówi klawisze gry</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Klawisze</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Регистрация не принята: введите имя.</source>
        <translation>Rejestracja odrzucona: wpisz imię.</translation>
    </message>
    <message>
        <source>Регистрация не принята: игрок %1 уже есть.</source>
        <translation>Rejestracja odrzucona: gracz %1 już gra.</translation>
    </message>
    <message>
        <source>Регистрация не принята: играют уже четыре игрока.</source>
        <translation>Rejestracja odrzucona: gra już czterech graczy.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите имя.</source>
        <translation>Zakład odrzucony: wybierz imię.</translation>
    </message>
    <message>
        <source>Ставка не принята: такая сумма вне допустимых пределов.</source>
        <translation>Zakład odrzucony: kwota poza dozwolonym zakresem.</translation>
    </message>
    <message numerus="yes">
        <source>Ставка не принята: сумма больше кредита, %n долларов.</source>
        <translation>
            <numerusform>Zakład odrzucony: kwota większa od kredytu, %n dolar.</numerusform>
            <numerusform>Zakład odrzucony: kwota większa od kredytu, %n dolary.</numerusform>
            <numerusform>Zakład odrzucony: kwota większa od kredytu, %n dolarów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не принята: сумма должна быть больше нуля.</source>
        <translation>Zakład odrzucony: kwota musi być większa od zera.</translation>
    </message>
    <message>
        <source>Панель «%1» открыта.</source>
        <translation>Panel „%1” otwarty.</translation>
    </message>
    <message>
        <source>Панель «%1» закрыта.</source>
        <translation>Panel „%1” zamknięty.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>Format only: a key (%1, &quot;F1&quot;) and the name of its toolbar button or command (%2, &quot;Information&quot;), one item of the list of keys.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Клавиши: %1.</source>
        <extracomment>%1 is the list of every key with its button, joined as the list separator says.</extracomment>
        <translation>Klawisze: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Зарегистрирован игрок %1, кредит %n долларов.</source>
        <translation>
            <numerusform>Zarejestrowano gracza %1, kredyt %n dolar.</numerusform>
            <numerusform>Zarejestrowano gracza %1, kredyt %n dolary.</numerusform>
            <numerusform>Zarejestrowano gracza %1, kredyt %n dolarów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не сделана: лошадь не выбрана.</source>
        <translation>Brak zakładu: nie wybrano konia.</translation>
    </message>
    <message>
        <source>Ставка не принята: в поле имени не имя выбранного игрока. Выберите имя из списка.</source>
        <translation>Zakład odrzucony: w polu imienia nie ma imienia wybranego gracza. Wybierz imię z listy.</translation>
    </message>
    <message>
        <source>Забег начался.</source>
        <translation>Gonitwa ruszyła.</translation>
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
            <numerusform>%1: %n dolar</numerusform>
            <numerusform>%1: %n dolary</numerusform>
            <numerusform>%1: %n dolarów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n долларов</source>
        <extracomment>An amount of play dollars inside a sentence, as in &quot;Stake booked: Ann, horse 2, 500 dollars.&quot;.</extracomment>
        <translation>
            <numerusform>%n dolar</numerusform>
            <numerusform>%n dolary</numerusform>
            <numerusform>%n dolarów</numerusform>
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
            <numerusform>Twój kredyt: %n dolar</numerusform>
            <numerusform>Twój kredyt: %n dolary</numerusform>
            <numerusform>Twój kredyt: %n dolarów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the list of credits said when a race ends (%1): the sentence&apos;s full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите лошадь от 1 до 4.</source>
        <translation>Zakład odrzucony: wybierz konia od 1 do 4.</translation>
    </message>
    <message>
        <source>Ставка не принята: идёт забег.</source>
        <translation>Zakład odrzucony: trwa gonitwa.</translation>
    </message>
    <message>
        <source>Ставка не принята: выигрыш превысил бы наибольший возможный кредит.</source>
        <translation>Zakład odrzucony: wygrana przekroczyłaby największy możliwy kredyt.</translation>
    </message>
    <message numerus="yes">
        <source>%1, пробелов в конце: %n</source>
        <extracomment>A player&apos;s name (%1) whose end has blanks, which are not heard: how many (%n).</extracomment>
        <translation>
            <numerusform>%1, ze spacją na końcu</numerusform>
            <numerusform>%1, z %n spacjami na końcu</numerusform>
            <numerusform>%1, z %n spacjami na końcu</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставки на скачки, до четырёх игроков. Сначала регистрация. %1</source>
        <extracomment>The window&apos;s description at the start, said with its name: %1 is the sentence of the keys.</extracomment>
        <translation>Zakłady na wyścigi konne, do czterech graczy. Najpierw rejestracja. %1</translation>
    </message>
    <message>
        <source>Клавиши — F6.</source>
        <translation>Klawisze: F6.</translation>
    </message>
    <message>
        <source>Окно свёрнуто.</source>
        <translation>Okno zminimalizowane.</translation>
    </message>
    <message>
        <source>Игра окончена.</source>
        <translation>Koniec gry.</translation>
    </message>
    <message>
        <source>Ставка принята: %1, лошадь %2, %3. Кредит %4.</source>
        <extracomment>Joined sentence, short, as it is heard after every stake: %1 is the player&apos;s name, %2 the horse (1 to 4), %3 the stake, a bare number, and %4 the credit left, an amount of dollars already worded (&quot;1500 dollars&quot;).</extracomment>
        <translation>Zakład przyjęty: %1, koń %2, %3. Kredyt: %4.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ипподром</source>
        <extracomment>The game&apos;s name, painted large on the rules panel (a picture 151 by 44 pixels: a long name is drawn smaller).</extracomment>
        <translation>Hipodrom</translation>
    </message>
    <message>
        <source>регистрация</source>
        <extracomment>Painted on the toolbar&apos;s registration button, lower case as the Russian; about 14 letters fit.</extracomment>
        <translation>rejestracja</translation>
    </message>
    <message>
        <source>старт</source>
        <extracomment>Painted on the toolbar&apos;s start button, lower case as the Russian.</extracomment>
        <translation>start</translation>
    </message>
    <message>
        <source>сделать ставки</source>
        <extracomment>Painted on the toolbar&apos;s stakes button, lower case as the Russian; about 16 letters fit.</extracomment>
        <translation>obstaw zakłady</translation>
    </message>
</context>
<context>
    <name>RaceCaller</name>
    <message>
        <source>Лошадь %1</source>
        <translation>Koń %1</translation>
    </message>
    <message>
        <source>Лошадь %1, место %2</source>
        <translation>Koń %1, miejsce %2</translation>
    </message>
    <message>
        <source>Ведёт лошадь %1.</source>
        <translation>Prowadzi koń %1.</translation>
    </message>
    <message>
        <source>Половина дистанции: %1.</source>
        <translation>Półmetek: %1.</translation>
    </message>
    <message>
        <source>Следом: %1.</source>
        <translation>Dalej: %1.</translation>
    </message>
    <message>
        <source>Ведёт лошадь %1. Порядок: %2.</source>
        <translation>Prowadzi koń %1. Kolejność: %2.</translation>
    </message>
    <message>
        <source>Последний забег: победила лошадь %1. Следом: %2.</source>
        <translation>Ostatnia gonitwa: wygrał koń %1. Dalej: %2.</translation>
    </message>
    <message>
        <source>Забегов ещё не было.</source>
        <translation>Nie było jeszcze gonitwy.</translation>
    </message>
</context>
<context>
    <name>UnansweredKeys</name>
    <message>
        <source>Ставки закрыты до конца забега.</source>
        <translation>Zakłady są zamknięte do końca gonitwy.</translation>
    </message>
    <message>
        <source>Регистрация закрыта: игра уже началась.</source>
        <translation>Rejestracja zamknięta: gra już się zaczęła.</translation>
    </message>
    <message>
        <source>Ставку делает кнопка Ok: до неё — клавишей Tab.</source>
        <translation>Zakład składa przycisk OK: przejdź do niego klawiszem Tab.</translation>
    </message>
    <message>
        <source>Панель закрывает кнопка «Отменить».</source>
        <translation>Panel zamyka przycisk „Anuluj”.</translation>
    </message>
    <message>
        <source>Правила закрывает F1.</source>
        <translation>F1 zamyka zasady.</translation>
    </message>
    <message>
        <source>Открытых панелей нет.</source>
        <translation>Żaden panel nie jest otwarty.</translation>
    </message>
    <message>
        <source>Полей нет: F2 — регистрация, F3 — ставки, F6 — клавиши.</source>
        <translation>Brak pól: F2 — rejestracja, F3 — zakłady, F6 — klawisze.</translation>
    </message>
    <message>
        <source>Забег уже идёт.</source>
        <translation>Gonitwa już trwa.</translation>
    </message>
</context>
</TS>
