// window_pictures_test.cpp: pictures loaded by language and density, and the icon in every size.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include <picture_list.h>

#include "every_language.h"
#include "pictures.h"
#include "test_programs.h"

namespace {

QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void languageAndDensityPickTheFile_data();
    void languageAndDensityPickTheFile();
    void russianIsTheDefault();
    void iconHasEveryListedSizeDrawnForIt();
};

void PicturesTest::languageAndDensityPickTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("file");  // the embedded file expected, empty for none

    QTest::newRow("Russian background") << "background" << 1.0 << Language::Russian << "background.png";
    QTest::newRow("English background") << "background" << 1.0 << Language::English << "background_en.png";
    QTest::newRow("English background, dense screen") << "background" << 2.0 << Language::English
                                                       << "background_en@2x.png";
    QTest::newRow("English title, 1.25 rounds up to 2x") << "title" << 1.25 << Language::English << "title_en@2x.png";
    QTest::newRow("Russian title, dense screen") << "title" << 2.0 << Language::Russian << "title@2x.png";
    // Pictures without words have no English file: the plain one serves every language.
    QTest::newRow("runner cell in English") << "horse1_2" << 1.0 << Language::English << "horse1_2.png";
    QTest::newRow("web address in English, dense") << "web" << 2.0 << Language::English << "web@2x.png";
    // Every translated language has its own pictures with words, at both densities.
    for (Language language : gameLanguages()) {
        if (language == Language::Russian) continue;
        const QString code = languageCode(language);
        QTest::newRow(qPrintable(code + QStringLiteral(" background"))) << "background" << 1.0 << language
                                                                       << QStringLiteral("background_%1.png").arg(code);
        QTest::newRow(qPrintable(code + QStringLiteral(" title, dense"))) << "title" << 2.0 << language
                                                                         << QStringLiteral("title_%1@2x.png").arg(code);
    }
    // A language the game does not speak gets the English pictures, as its texts are English.
    // "qaa" is reserved for local use and so is never a language the game will speak.
    QTest::newRow("unspoken language's background")
        << "background" << 1.0 << languageFor({"", "", "", "qaa_QA.UTF-8"}) << "background_en.png";
    QTest::newRow("C locale title") << "title" << 2.0 << languageFor({"", "", "", "C"}) << "title@2x.png";
    QTest::newRow("unknown picture") << "no such picture" << 2.0 << Language::English << "";
    // The language code alone is not a picture's name.
    QTest::newRow("language file asked by its name") << "background_en" << 1.0 << Language::Russian << "";
}

void PicturesTest::languageAndDensityPickTheFile() {
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    QFETCH(Language, language);
    QFETCH(QString, file);
    const QPixmap picture = loadPicture(name, ratio, language);
    if (file.isEmpty()) {
        QVERIFY(picture.isNull());
        return;
    }
    const QImage expected(QStringLiteral(":/pictures/") + file);
    QVERIFY2(!expected.isNull(), qPrintable(file));
    QVERIFY(!picture.isNull());
    QCOMPARE(argb(picture.toImage()), argb(expected));
    // Shown at its logical size whatever the file's density.
    const qreal scale = file.contains(QLatin1String("@2x")) ? 2 : 1;
    QCOMPARE(picture.devicePixelRatio(), scale);
    QCOMPARE(picture.deviceIndependentSize().toSize(), expected.size() / scale);
}

// The callers that name no language get the game's own, Russian pictures.
void PicturesTest::russianIsTheDefault() {
    for (const char* name : {"background", "title"}) {
        QCOMPARE(argb(loadPicture(QLatin1String(name), 1).toImage()),
                 argb(loadPicture(QLatin1String(name), 1, Language::Russian).toImage()));
        QVERIFY(argb(loadPicture(QLatin1String(name), 1).toImage()) !=
                argb(loadPicture(QLatin1String(name), 1, Language::English).toImage()));
    }
}

// A panel that asks for 22 or 24 pixels gets the icon drawn at that size, not a smaller one scaled,
// and on a dense screen the drawing made for that size at twice the density. The sizes on offer
// are the drawn ones, in device pixels: every listed side, and twice it.
void PicturesTest::iconHasEveryListedSizeDrawnForIt() {
    const QIcon icon = gameIcon();
    QSet<int> drawnSides;
    for (int side : PictureList::iconSizes) drawnSides << side << side * 2;
    QSet<int> offered;
    for (const QSize& size : icon.availableSizes()) {
        QCOMPARE(size.width(), size.height());
        offered << size.width();
    }
    QCOMPARE(offered, drawnSides);
    for (int side : PictureList::iconSizes) {
        for (int scale : {1, 2}) {
            const QString file = scale == 1 ? QStringLiteral(":/pictures/icon_%1.png").arg(side)
                                            : QStringLiteral(":/pictures/icon_%1@2x.png").arg(side);
            const QPixmap pixmap = icon.pixmap(QSize(side, side), scale);
            QCOMPARE(pixmap.devicePixelRatio(), qreal(scale));
            QCOMPARE(argb(pixmap.toImage()), argb(QImage(file)));
        }
    }
}

WINDOW_TEST_PROGRAM("window_pictures_test", PicturesTest, WindowTests::Application::AsQTestMain);
#include "window_pictures_test.moc"
