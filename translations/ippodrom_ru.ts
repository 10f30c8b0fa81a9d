<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>Ваш кредит: %n долларов</source>
        <extracomment>The stakes panel&apos;s credit line. The Russian keeps &quot;долларов&quot; for every number, as the game has always written it; every other language gives each number its own form.</extracomment>
        <translation>
            <numerusform>Ваш кредит: %n долларов</numerusform>
            <numerusform>Ваш кредит: %n долларов</numerusform>
            <numerusform>Ваш кредит: %n долларов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message numerus="yes">
        <source>%n долларов</source>
        <extracomment>An amount of play dollars inside a sentence, as in &quot;Stake booked: Ann, horse 2, 500 dollars.&quot;.</extracomment>
        <translation>
            <numerusform>%n доллар</numerusform>
            <numerusform>%n доллара</numerusform>
            <numerusform>%n долларов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ставка не принята: сумма больше кредита, %n долларов.</source>
        <translation>
            <numerusform>Ставка не принята: сумма больше кредита, %n доллар.</numerusform>
            <numerusform>Ставка не принята: сумма больше кредита, %n доллара.</numerusform>
            <numerusform>Ставка не принята: сумма больше кредита, %n долларов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Зарегистрирован игрок %1, кредит %n долларов.</source>
        <translation>
            <numerusform>Зарегистрирован игрок %1, кредит %n доллар.</numerusform>
            <numerusform>Зарегистрирован игрок %1, кредит %n доллара.</numerusform>
            <numerusform>Зарегистрирован игрок %1, кредит %n долларов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ваш кредит: %n долларов</source>
        <extracomment>Said when a name is chosen in the stakes panel&apos;s list: that player&apos;s credit.</extracomment>
        <translation>
            <numerusform>Ваш кредит: %n доллар</numerusform>
            <numerusform>Ваш кредит: %n доллара</numerusform>
            <numerusform>Ваш кредит: %n долларов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n долларов</source>
        <extracomment>One item of the list of credits said when a race ends: the player&apos;s name (%1) and credit.</extracomment>
        <translation>
            <numerusform>%1: %n доллар</numerusform>
            <numerusform>%1: %n доллара</numerusform>
            <numerusform>%1: %n долларов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, пробелов в конце: %n</source>
        <extracomment>A player&apos;s name (%1) whose end has blanks, which are not heard: how many (%n).</extracomment>
        <translation>
            <numerusform>%1, пробелов в конце: %n</numerusform>
            <numerusform>%1, пробелов в конце: %n</numerusform>
            <numerusform>%1, пробелов в конце: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
