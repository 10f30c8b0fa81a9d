// locale_notice.h: a start without Qt's notice that it switched the locale to UTF-8 itself.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt 6.8 moves a locale whose character set is not UTF-8 (none set, or one not generated) to
// C.UTF-8 by itself as the application starts, and says so in four lines every time. The game
// reads its language from the environment, which the switch leaves alone, so on a machine with no
// locale the notice is noise. While this lives, that notice is dropped; every other message, and
// Qt's warning that it found no UTF-8 locale at all, goes on as before. Make it before the
// application, and end it once the application exists.
class LocaleSwitchNoticeFilter {
public:
    LocaleSwitchNoticeFilter();
    ~LocaleSwitchNoticeFilter();
    LocaleSwitchNoticeFilter(const LocaleSwitchNoticeFilter&) = delete;
    LocaleSwitchNoticeFilter& operator=(const LocaleSwitchNoticeFilter&) = delete;
};
