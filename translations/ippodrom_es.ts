<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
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
        <translation>Reglas del juego:
Pueden jugar hasta 4 personas. Al registrarse, cada jugador recibe un crédito de 2000 $. Cada jugador puede apostar por uno o varios caballos. El jugador que se quede sin dinero sale del juego.  

Cómo se juega:
1. registrarse
2. hacer las apuestas
3. pulsar el botón «empezar»</translation>
    </message>
    <message>
        <source>Последнюю версию данной игры и еще несколько интересных игр  вы найдете на сайте</source>
        <translation>Encontrarás la última versión de este juego y otros juegos interesantes en la web</translation>
    </message>
    <message>
        <source>Идея игры: команда «Ипподром»</source>
        <translation>Idea del juego: equipo «Hipódromo»</translation>
    </message>
    <message>
        <source>Разработка: команда «Ипподром», 22.12.2026</source>
        <translation>Desarrollo: equipo «Hipódromo», 22 de diciembre de 2026</translation>
    </message>
    <message>
        <source>Сделать ставки</source>
        <translation>Apostar</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Лошадь4</source>
        <translation>Caballo 4</translation>
    </message>
    <message>
        <source>Лошадь3</source>
        <translation>Caballo 3</translation>
    </message>
    <message>
        <source>Лошадь2</source>
        <translation>Caballo 2</translation>
    </message>
    <message>
        <source>Лошадь1</source>
        <translation>Caballo 1</translation>
    </message>
    <message>
        <source>Ваша ставка:</source>
        <translation>Tu apuesta:</translation>
    </message>
    <message>
        <source>Выберите ваше имя:</source>
        <translation>Elige tu nombre:</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Введите ваше имя:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source> Информация </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Información </translation>
    </message>
    <message>
        <source> Свернуть </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Minimizar </translation>
    </message>
    <message>
        <source> Выход </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Salir </translation>
    </message>
    <message>
        <source> Регистрация </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Registro </translation>
    </message>
    <message>
        <source> Старт </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Empezar </translation>
    </message>
    <message>
        <source> Сделать ставки </source>
        <extracomment>A toolbar button&apos;s tooltip: keep the blank at each end, which pads the tip&apos;s box; the screen reader reads the name without them.</extracomment>
        <translation> Apostar </translation>
    </message>
    <message numerus="yes">
        <source>Ваш кредит: %n долларов</source>
        <extracomment>The stakes panel&apos;s credit line. The Russian keeps &quot;долларов&quot; for every number, as the game has always written it; every other language gives each number its own form.</extracomment>
        <translation>
            <numerusform>Tu crédito: %n dólar</numerusform>
            <numerusform>Tu crédito: %n dólares</numerusform>
        </translation>
    </message>
    <message>
        <source>Победила %1 лошадь</source>
        <extracomment>The line below the track when a race ends: %1 is the winning horse, 1 to 4.</extracomment>
        <translation>Gana el caballo %1</translation>
    </message>
    <message>
        <source>Ипподром</source>
        <translation>Hipódromo</translation>
    </message>
    <message>
        <source>показывает правила игры, а если они показаны, убирает их</source>
        <translation>muestra las reglas del juego o las oculta si ya están a la vista</translation>
    </message>
    <message>
        <source>регистрирует игрока (до первого забега)</source>
        <translation>registra a un jugador (antes de la primera carrera)</translation>
    </message>
    <message>
        <source>начинает забег</source>
        <translation>da la salida a la carrera</translation>
    </message>
    <message>
        <source>открывает ставки (между забегами)</source>
        <translation>abre las apuestas (entre carreras)</translation>
    </message>
    <message>
        <source>сворачивает окно</source>
        <translation>minimiza la ventana</translation>
    </message>
    <message>
        <source>завершает игру</source>
        <translation>cierra el juego</translation>
    </message>
    <message>
        <source>растягивает игру на весь экран и возвращает её размер</source>
        <translation>pone el juego a pantalla completa y lo devuelve a su tamaño</translation>
    </message>
    <message>
        <source>Кредиты</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Лошади</source>
        <translation>Caballos</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>говорит, кто ведёт и порядок лошадей, между забегами итог последнего</source>
        <translation>dice quién va en cabeza y el orden de los caballos; entre carreras, el último resultado</translation>
    </message>
    <message>
        <source>Забег</source>
        <translation>Carrera</translation>
    </message>
    <message>
        <source>говорит клавиши игры</source>
        <translation>dice las teclas del juego</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Регистрация не принята: введите имя.</source>
        <translation>Registro rechazado: escribe un nombre.</translation>
    </message>
    <message>
        <source>Регистрация не принята: игрок %1 уже есть.</source>
        <translation>Registro rechazado: %1 ya está jugando.</translation>
    </message>
    <message>
        <source>Регистрация не принята: играют уже четыре игрока.</source>
        <translation>Registro rechazado: ya hay cuatro jugadores.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите имя.</source>
        <translation>Apuesta rechazada: elige un nombre.</translation>
    </message>
    <message>
        <source>Ставка не принята: такая сумма вне допустимых пределов.</source>
        <translation>Apuesta rechazada: esa cantidad está fuera de los límites.</translation>
    </message>
    <message numerus="yes">
        <source>Ставка не принята: сумма больше кредита, %n долларов.</source>
        <translation>
            <numerusform>Apuesta rechazada: la cantidad supera el crédito de %n dólar.</numerusform>
            <numerusform>Apuesta rechazada: la cantidad supera el crédito de %n dólares.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не принята: сумма должна быть больше нуля.</source>
        <translation>Apuesta rechazada: la cantidad debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Панель «%1» открыта.</source>
        <translation>Panel «%1» abierto.</translation>
    </message>
    <message>
        <source>Панель «%1» закрыта.</source>
        <translation>Panel «%1» cerrado.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>Format only: a key (%1, &quot;F1&quot;) and the name of its toolbar button or command (%2, &quot;Information&quot;), one item of the list of keys.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Клавиши: %1.</source>
        <extracomment>%1 is the list of every key with its button, joined as the list separator says.</extracomment>
        <translation>Teclas: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Зарегистрирован игрок %1, кредит %n долларов.</source>
        <translation>
            <numerusform>Jugador %1 registrado, crédito de %n dólar.</numerusform>
            <numerusform>Jugador %1 registrado, crédito de %n dólares.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставка не сделана: лошадь не выбрана.</source>
        <translation>No hay apuesta: no se ha elegido caballo.</translation>
    </message>
    <message>
        <source>Ставка не принята: в поле имени не имя выбранного игрока. Выберите имя из списка.</source>
        <translation>Apuesta rechazada: el campo del nombre no muestra el nombre del jugador elegido. Elige un nombre de la lista.</translation>
    </message>
    <message>
        <source>Забег начался.</source>
        <translation>Ha empezado la carrera.</translation>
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
            <numerusform>%1: %n dólar</numerusform>
            <numerusform>%1: %n dólares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n долларов</source>
        <extracomment>An amount of play dollars inside a sentence, as in &quot;Stake booked: Ann, horse 2, 500 dollars.&quot;.</extracomment>
        <translation>
            <numerusform>%n dólar</numerusform>
            <numerusform>%n dólares</numerusform>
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
            <numerusform>Tu crédito: %n dólar</numerusform>
            <numerusform>Tu crédito: %n dólares</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the list of credits said when a race ends (%1): the sentence&apos;s full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Ставка не принята: выберите лошадь от 1 до 4.</source>
        <translation>Apuesta rechazada: elige un caballo del 1 al 4.</translation>
    </message>
    <message>
        <source>Ставка не принята: идёт забег.</source>
        <translation>Apuesta rechazada: hay una carrera en curso.</translation>
    </message>
    <message>
        <source>Ставка не принята: выигрыш превысил бы наибольший возможный кредит.</source>
        <translation>Apuesta rechazada: la ganancia superaría el mayor crédito posible.</translation>
    </message>
    <message numerus="yes">
        <source>%1, пробелов в конце: %n</source>
        <extracomment>A player&apos;s name (%1) whose end has blanks, which are not heard: how many (%n).</extracomment>
        <translation>
            <numerusform>%1, con un espacio al final</numerusform>
            <numerusform>%1, con %n espacios al final</numerusform>
        </translation>
    </message>
    <message>
        <source>Ставки на скачки, до четырёх игроков. Сначала регистрация. %1</source>
        <extracomment>The window&apos;s description at the start, said with its name: %1 is the sentence of the keys.</extracomment>
        <translation>Apuestas en carreras de caballos, hasta cuatro jugadores. Primero, el registro. %1</translation>
    </message>
    <message>
        <source>Клавиши — F6.</source>
        <translation>Teclas: F6.</translation>
    </message>
    <message>
        <source>Окно свёрнуто.</source>
        <translation>Ventana minimizada.</translation>
    </message>
    <message>
        <source>Игра окончена.</source>
        <translation>Fin de la partida.</translation>
    </message>
    <message>
        <source>Ставка принята: %1, лошадь %2, %3. Кредит %4.</source>
        <extracomment>Joined sentence, short, as it is heard after every stake: %1 is the player&apos;s name, %2 the horse (1 to 4), %3 the stake, a bare number, and %4 the credit left, an amount of dollars already worded (&quot;1500 dollars&quot;).</extracomment>
        <translation>Apuesta aceptada: %1, caballo %2, %3. Crédito: %4.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Ипподром</source>
        <extracomment>The game&apos;s name, painted large on the rules panel (a picture 151 by 44 pixels: a long name is drawn smaller).</extracomment>
        <translation>Hipódromo</translation>
    </message>
    <message>
        <source>регистрация</source>
        <extracomment>Painted on the toolbar&apos;s registration button, lower case as the Russian; about 14 letters fit.</extracomment>
        <translation>registro</translation>
    </message>
    <message>
        <source>старт</source>
        <extracomment>Painted on the toolbar&apos;s start button, lower case as the Russian.</extracomment>
        <translation>empezar</translation>
    </message>
    <message>
        <source>сделать ставки</source>
        <extracomment>Painted on the toolbar&apos;s stakes button, lower case as the Russian; about 16 letters fit.</extracomment>
        <translation>apostar</translation>
    </message>
</context>
<context>
    <name>RaceCaller</name>
    <message>
        <source>Лошадь %1</source>
        <translation>Caballo %1</translation>
    </message>
    <message>
        <source>Лошадь %1, место %2</source>
        <translation>Caballo %1, puesto %2</translation>
    </message>
    <message>
        <source>Ведёт лошадь %1.</source>
        <translation>Va en cabeza el caballo %1.</translation>
    </message>
    <message>
        <source>Половина дистанции: %1.</source>
        <translation>Mitad de la carrera: %1.</translation>
    </message>
    <message>
        <source>Следом: %1.</source>
        <translation>Detrás: %1.</translation>
    </message>
    <message>
        <source>Ведёт лошадь %1. Порядок: %2.</source>
        <translation>Va en cabeza el caballo %1. Orden: %2.</translation>
    </message>
    <message>
        <source>Последний забег: победила лошадь %1. Следом: %2.</source>
        <translation>Última carrera: ganó el caballo %1. Detrás: %2.</translation>
    </message>
    <message>
        <source>Забегов ещё не было.</source>
        <translation>Aún no ha habido ninguna carrera.</translation>
    </message>
</context>
<context>
    <name>UnansweredKeys</name>
    <message>
        <source>Ставки закрыты до конца забега.</source>
        <translation>Las apuestas están cerradas hasta que acabe la carrera.</translation>
    </message>
    <message>
        <source>Регистрация закрыта: игра уже началась.</source>
        <translation>Registro cerrado: la partida ya ha empezado.</translation>
    </message>
    <message>
        <source>Ставку делает кнопка Ok: до неё — клавишей Tab.</source>
        <translation>La apuesta se hace con el botón Aceptar: llega a él con Tab.</translation>
    </message>
    <message>
        <source>Панель закрывает кнопка «Отменить».</source>
        <translation>El panel se cierra con el botón «Cancelar».</translation>
    </message>
    <message>
        <source>Правила закрывает F1.</source>
        <translation>F1 cierra las reglas.</translation>
    </message>
    <message>
        <source>Открытых панелей нет.</source>
        <translation>No hay ningún panel abierto.</translation>
    </message>
    <message>
        <source>Полей нет: F2 — регистрация, F3 — ставки, F6 — клавиши.</source>
        <translation>No hay campos: F2 — registro, F3 — apuestas, F6 — teclas.</translation>
    </message>
    <message>
        <source>Забег уже идёт.</source>
        <translation>La carrera ya está en marcha.</translation>
    </message>
</context>
</TS>
