<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru_RU">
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
        <translation>Правила гри:
У грі беруть участь до 4 осіб. Після реєстрації кожен гравець отримує кредит 2000$. Кожен гравець може ставити на одного коня або на кількох. Гравець, у якого скінчилися гроші, вибуває з гри.  

Порядок гри:
1. зареєструватися
2. зробити ставки
3. натиснути кнопку «старт»</translation>
    </message>
    <message>
        <source>Последнюю версию данной игры и еще несколько интересных игр  вы найдете на сайте</source>
        <translation>Останню версію цієї гри та ще кілька цікавих ігор ви знайдете на сайті</translation>
    </message>
    <message>
        <source>Идея игры: команда «Ипподром»</source>
        <translation>Ідея гри: команда «Іподром»</translation>
    </message>
    <message>
        <source>Разработка: команда «Ипподром», 22.12.2026</source>
        <translation>Розробка: команда «Іподром», 22.12.2026</translation>
    </message>
    <message>
        <source>Сделать ставки</source>
        <translation>Зробити ставки</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Лошадь4</source>
        <translation>Кінь 4</translation>
    </message>
    <message>
        <source>Лошадь3</source>
        <translation>Кінь 3</translation>
    </message>
    <message>
        <source>Лошадь2</source>
        <translation>Кінь 2</translation>
    </message>
    <message>
        <source>Лошадь1</source>
        <translation>Кінь 1</translation>
    </message>
    <message>
        <source>Ваша ставка:</source>
        <translation>Ваша ставка:</translation>
    </message>
    <message>
        <source>Выберите ваше имя:</source>
        <translation>Виберіть ім’я:</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Реєстрація</translation>
    </message>
    <message>
        <source>Введите ваше имя:</source>
        <translation>Введіть ім’я:</translation>
    </message>
    <message>
        <source> Информация </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Інформація </translation>
    </message>
    <message>
        <source> Свернуть </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Згорнути </translation>
    </message>
    <message>
        <source> Выход </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Вихід </translation>
    </message>
    <message>
        <source> Регистрация </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Реєстрація </translation>
    </message>
    <message>
        <source> Старт </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Старт </translation>
    </message>
    <message>
        <source> Сделать ставки </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Зробити ставки </translation>
    </message>
    <message numerus="yes">
        <source>Ваш кредит: %n долларов</source>
        <extracomment>The stakes panel&apos;s credit line. The Russian keeps &quot;долларов&quot; for every number, as the game has always written it; every other language gives each number its own form.</extracomment>
        <translation>
            <numerusform>Ваш кредит: %n долар</numerusform>
            <numerusform>Ваш кредит: %n долари</numerusform>
            <numerusform>Ваш кредит: %n доларів</numerusform>
        </translation>
    </message>
    <message>
        <source>Победила %1 лошадь</source>
        <extracomment>The line below the track when a race ends: %1 is the winning horse, 1 to 4.</extracomment>
        <translation>Переміг кінь %1</translation>
    </message>
    <message>
        <source>Ипподром</source>
        <translation>Іподром</translation>
    </message>
    <message>
        <source>показывает правила игры, а если они показаны, убирает их</source>
        <translation>показує правила гри, а якщо їх показано, ховає їх</translation>
    </message>
    <message>
        <source>регистрирует игрока (до первого забега)</source>
        <translation>реєструє гравця (до першого забігу)</translation>
    </message>
    <message>
        <source>начинает забег</source>
        <translation>починає забіг</translation>
    </message>
    <message>
        <source>открывает ставки (между забегами)</source>
        <translation>відкриває ставки (між забігами)</translation>
    </message>
    <message>
        <source>сворачивает окно</source>
        <translation>згортає вікно</translation>
    </message>
    <message>
        <source>завершает игру</source>
        <translation>завершує гру</translation>
    </message>
    <message>
        <source>растягивает игру на весь экран и возвращает её размер</source>
        <translation>розгортає гру на весь екран і повертає її розмір</translation>
    </message>
    <message>
        <source>Кредиты</source>
        <translation>Кредити</translation>
    </message>
    <message>
        <source>Лошади</source>
        <translation>Коні</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>говорит, кто ведёт и порядок лошадей, между забегами итог последнего</source>
        <translation>каже, хто веде і порядок коней, між забігами підсумок останнього</translation>
    </message>
    <message>
        <source>Забег</source>
        <translation>Забіг</translation>
    </message>
    <message>
        <source>говорит клавиши игры</source>
        <translation>каже клавіші гри</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Клавіші</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Регистрация не принята: введите имя.</source>
        <translation>Реєстрацію не прийнято: введіть ім’я.</translation>
    </message>
    <message>
        <source>Регистрация не принята: игрок %1 уже есть.</source>
        <translation>Реєстрацію не прийнято: гравець %1 уже грає.</translation>
    </message>
    <message>
        <source>Регистрация не принята: играют уже четыре игрока.</source>
        <translation>Реєстрацію не прийнято: уже грають четверо гравців.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите имя.</source>
        <translation>Ставку не прийнято: виберіть ім’я.</translation>
    </message>
    <message>
        <source>Ставка не принята: такая сумма вне допустимых пределов.</source>
        <translation>Ставку не прийнято: сума поза допустимими межами.</translation>
    </message>
    <message numerus="yes">
        <source>Ставка не принята: сумма больше кредита, %n долларов.</source>
        <translation>
            <numerusform>Ставку не прийнято: сума більша за кредит, %n долар.</numerusform>
            <numerusform>Ставку не прийнято: сума більша за кредит, %n долари.</numerusform>
            <numerusform>Ставку не прийнято: сума більша за кредит, %n доларів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не принята: сумма должна быть больше нуля.</source>
        <translation>Ставку не прийнято: сума має бути більшою за нуль.</translation>
    </message>
    <message>
        <source>Панель «%1» открыта.</source>
        <translation>Панель «%1» відкрито.</translation>
    </message>
    <message>
        <source>Панель «%1» закрыта.</source>
        <translation>Панель «%1» закрито.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>Format only: a key (%1, &quot;F1&quot;) and the name of its toolbar button or command (%2, &quot;Information&quot;), one item of the list of keys.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Клавиши: %1.</source>
        <extracomment>%1 is the list of every key with its button, joined as the list separator says.</extracomment>
        <translation>Клавіші: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Зарегистрирован игрок %1, кредит %n долларов.</source>
        <translation>
            <numerusform>Зареєстровано гравця %1, кредит %n долар.</numerusform>
            <numerusform>Зареєстровано гравця %1, кредит %n долари.</numerusform>
            <numerusform>Зареєстровано гравця %1, кредит %n доларів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не сделана: лошадь не выбрана.</source>
        <translation>Ставку не зроблено: коня не вибрано.</translation>
    </message>
    <message>
        <source>Ставка не принята: в поле имени не имя выбранного игрока. Выберите имя из списка.</source>
        <translation>Ставку не прийнято: у полі імені не ім’я вибраного гравця. Виберіть ім’я зі списку.</translation>
    </message>
    <message>
        <source>Забег начался.</source>
        <translation>Забіг почався.</translation>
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
            <numerusform>%1: %n долар</numerusform>
            <numerusform>%1: %n долари</numerusform>
            <numerusform>%1: %n доларів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n долларов</source>
        <extracomment>An amount of play dollars inside a sentence, as in &quot;Stake booked: Ann, horse 2, 500 dollars.&quot;.</extracomment>
        <translation>
            <numerusform>%n долар</numerusform>
            <numerusform>%n долари</numerusform>
            <numerusform>%n доларів</numerusform>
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
            <numerusform>Ваш кредит: %n долар</numerusform>
            <numerusform>Ваш кредит: %n долари</numerusform>
            <numerusform>Ваш кредит: %n доларів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the list of credits said when a race ends (%1): the sentence&apos;s full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите лошадь от 1 до 4.</source>
        <translation>Ставку не прийнято: виберіть коня від 1 до 4.</translation>
    </message>
    <message>
        <source>Ставка не принята: идёт забег.</source>
        <translation>Ставку не прийнято: триває забіг.</translation>
    </message>
    <message>
        <source>Ставка не принята: выигрыш превысил бы наибольший возможный кредит.</source>
        <translation>Ставку не прийнято: виграш перевищив би найбільший можливий кредит.</translation>
    </message>
    <message numerus="yes">
        <source>%1, пробелов в конце: %n</source>
        <extracomment>A player&apos;s name (%1) whose end has blanks, which are not heard: how many (%n).</extracomment>
        <translation>
            <numerusform>%1, з %n пробілом у кінці</numerusform>
            <numerusform>%1, з %n пробілами в кінці</numerusform>
            <numerusform>%1, з %n пробілами в кінці</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставки на скачки, до четырёх игроков. Сначала регистрация. %1</source>
        <extracomment>The window&apos;s description at the start, said with its name: %1 is the sentence of the keys.</extracomment>
        <translation>Ставки на перегони, до чотирьох гравців. Спершу реєстрація. %1</translation>
    </message>
    <message>
        <source>Клавиши — F6.</source>
        <translation>Клавіші — F6.</translation>
    </message>
    <message>
        <source>Окно свёрнуто.</source>
        <translation>Вікно згорнуто.</translation>
    </message>
    <message>
        <source>Игра окончена.</source>
        <translation>Гру завершено.</translation>
    </message>
    <message>
        <source>Ставка принята: %1, лошадь %2, %3. Кредит %4.</source>
        <extracomment>Joined sentence, short, as it is heard after every stake: %1 is the player&apos;s name, %2 the horse (1 to 4), %3 the stake, a bare number, and %4 the credit left, an amount of dollars already worded (&quot;1500 dollars&quot;).</extracomment>
        <translation>Ставку прийнято: %1, кінь %2, %3. Кредит: %4.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ипподром</source>
        <extracomment>The game&apos;s name, painted large on the rules panel (a picture 151 by 44 pixels: a long name is drawn smaller).</extracomment>
        <translation>Іподром</translation>
    </message>
    <message>
        <source>регистрация</source>
        <extracomment>Painted on the toolbar&apos;s registration button, lower case as the Russian; about 14 letters fit.</extracomment>
        <translation>реєстрація</translation>
    </message>
    <message>
        <source>старт</source>
        <extracomment>Painted on the toolbar&apos;s start button, lower case as the Russian.</extracomment>
        <translation>старт</translation>
    </message>
    <message>
        <source>сделать ставки</source>
        <extracomment>Painted on the toolbar&apos;s stakes button, lower case as the Russian; about 16 letters fit.</extracomment>
        <translation>зробити ставки</translation>
    </message>
</context>
<context>
    <name>RaceCaller</name>
    <message>
        <source>Лошадь %1</source>
        <translation>Кінь %1</translation>
    </message>
    <message>
        <source>Лошадь %1, место %2</source>
        <translation>Кінь %1, місце %2</translation>
    </message>
    <message>
        <source>Ведёт лошадь %1.</source>
        <translation>Веде кінь %1.</translation>
    </message>
    <message>
        <source>Половина дистанции: %1.</source>
        <translation>Половина дистанції: %1.</translation>
    </message>
    <message>
        <source>Следом: %1.</source>
        <translation>Далі: %1.</translation>
    </message>
    <message>
        <source>Ведёт лошадь %1. Порядок: %2.</source>
        <translation>Веде кінь %1. Порядок: %2.</translation>
    </message>
    <message>
        <source>Последний забег: победила лошадь %1. Следом: %2.</source>
        <translation>Останній забіг: переміг кінь %1. Далі: %2.</translation>
    </message>
    <message>
        <source>Забегов ещё не было.</source>
        <translation>Забігів ще не було.</translation>
    </message>
</context>
<context>
    <name>UnansweredKeys</name>
    <message>
        <source>Ставки закрыты до конца забега.</source>
        <translation>Ставки закрито до кінця забігу.</translation>
    </message>
    <message>
        <source>Регистрация закрыта: игра уже началась.</source>
        <translation>Реєстрацію закрито: гра вже почалася.</translation>
    </message>
    <message>
        <source>Ставку делает кнопка Ok: до неё — клавишей Tab.</source>
        <translation>Ставку робить кнопка OK: до неї — клавішею Tab.</translation>
    </message>
    <message>
        <source>Панель закрывает кнопка «Отменить».</source>
        <translation>Панель закриває кнопка «Скасувати».</translation>
    </message>
    <message>
        <source>Правила закрывает F1.</source>
        <translation>Правила закриває F1.</translation>
    </message>
    <message>
        <source>Открытых панелей нет.</source>
        <translation>Відкритих панелей немає.</translation>
    </message>
    <message>
        <source>Полей нет: F2 — регистрация, F3 — ставки, F6 — клавиши.</source>
        <translation>Полів немає: F2 — реєстрація, F3 — ставки, F6 — клавіші.</translation>
    </message>
    <message>
        <source>Забег уже идёт.</source>
        <translation>Забіг уже триває.</translation>
    </message>
</context>
</TS>
