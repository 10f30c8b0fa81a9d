// orca_probe.cpp: a tiny window a screen reader is known to read: a labelled line edit and a
// button in a plain top-level widget; the Orca harness proves itself on it.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Probe window"));
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Your name:"), &window);
    auto* field = new QLineEdit(QStringLiteral("Anna"), &window);
    label->setBuddy(field);
    auto* button = new QPushButton(QStringLiteral("Done"), &window);
    QObject::connect(button, &QPushButton::clicked, &app, &QApplication::quit);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(button);
    window.show();
    window.activateWindow();
    return app.exec();
}
