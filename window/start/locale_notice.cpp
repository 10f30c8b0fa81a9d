// locale_notice.cpp: dropping Qt's notice that it switched the locale to UTF-8 itself.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale_notice.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

namespace {

// File-level because a Qt message handler is a plain function and gets no object; null whenever no
// filter lives.
QtMessageHandler previousHandler = nullptr;

bool isLocaleSwitchNotice(QtMsgType type, const QString& text) {
    // Both phrases must match, so a warning that merely opens the same way still gets through.
    return type == QtWarningMsg && text.startsWith(QLatin1String("Detected locale \"")) &&
           text.contains(QLatin1String("Qt depends on a UTF-8 locale, and has switched to"));
}

void dropLocaleSwitchNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!isLocaleSwitchNotice(type, text)) previousHandler(type, context, text);
}

}  // namespace

LocaleSwitchNoticeFilter::LocaleSwitchNoticeFilter() {
    Q_ASSERT_X(!previousHandler, "LocaleSwitchNoticeFilter", "one filter at a time");
    previousHandler = qInstallMessageHandler(dropLocaleSwitchNotice);
}

LocaleSwitchNoticeFilter::~LocaleSwitchNoticeFilter() {
    // Replaces whatever handler is current, so one installed during the filter's life must be
    // removed before this runs.
    qInstallMessageHandler(previousHandler);
    // Lets a later filter pass the constructor's assertion.
    previousHandler = nullptr;
}
