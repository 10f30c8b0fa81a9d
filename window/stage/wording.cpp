// wording.cpp: the winner line and the credit line, through the translation of the game's texts.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording.h"

#include <QCoreApplication>

QString winnerLine(int horse) {
    //: The line below the track when a race ends: %1 is the winning horse, 1 to 4.
    return QCoreApplication::translate("Form1", "Победила %1 лошадь").arg(horse);
}

// The Russian line keeps one form for every number, as the game has always written it.
QString creditLine(int credit) {
    //: The stakes panel's credit line. The Russian keeps "долларов" for every number, as the game
    //: has always written it; every other language gives each number its own form.
    return QCoreApplication::translate("Form1", "Ваш кредит: %n долларов", nullptr, credit);
}
