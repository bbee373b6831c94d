// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The main window's pictures on a scaled screen: at a scale of 2 the window
// shows the pixels of each picture's "@2x" version at the picture's own size,
// not the 1x pixels stretched, and at a scale of 1 the 1x pixels. It is built
// once for each scale (PICTURES_TEST_SCALE).
#include "support/forms/main_window_helpers.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

using namespace Qt::StringLiterals;
using uitest::control;

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void drawnInThePixelsOfTheScale_data();
    void drawnInThePixelsOfTheScale();
};

void PicturesTest::drawnInThePixelsOfTheScale_data()
{
    QTest::addColumn<QString>("once");  // the picture at its own size
    QTest::addColumn<QString>("twice"); // the same picture drawn at twice the pixels
    QTest::newRow("Image3") << u":/assets/like.png"_s << u":/assets/like@2x.png"_s;
    QTest::newRow("Image1") << u":/assets/licence-badge.png"_s << u":/assets/licence-badge@2x.png"_s;
    QTest::newRow("Image2") << u":/assets/licence-bubble.png"_s << u":/assets/licence-bubble@2x.png"_s;
}

void PicturesTest::drawnInThePixelsOfTheScale()
{
    QFETCH(QString, once);
    QFETCH(QString, twice);
    static_assert(PICTURES_TEST_SCALE == 1 || PICTURES_TEST_SCALE == 2, "pixels are compared at a scale of 1 or 2");
    const double scale = PICTURES_TEST_SCALE;

    FormFixture fixture;
    auto *picture = control<QLabel>(*fixture.form, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(picture);
    // The bubble is hidden until the pointer is over the badge; its notice,
    // whose letters would cover part of it, stays hidden.
    picture->show();
    QVERIFY(uitest::showForm(fixture));

    const QImage expected = QImage(scale == 2 ? twice : once).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!expected.isNull());
    QCOMPARE(expected.size(), QImage(once).size() * scale);
    const QPixmap window = fixture.form->grab();
    QCOMPARE(window.devicePixelRatio(), scale);
    const QImage drawn =
        window.toImage().copy(QRect(picture->pos() * scale, expected.size())).convertToFormat(QImage::Format_ARGB32);

    // Where the picture is not opaque the window shows through it.
    qsizetype opaque = 0;
    qsizetype different = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            if (qAlpha(want) != 255)
                continue;
            ++opaque;
            const QRgb got = drawn.pixel(x, y);
            if (got != want && different++ == 0)
                first = u"(%1, %2) is #%3 instead of #%4"_s.arg(x)
                            .arg(y)
                            .arg(got, 8, 16, QChar(u'0'))
                            .arg(want, 8, 16, QChar(u'0'));
        }
    }
    QVERIFY2(opaque * 2 > qsizetype(expected.width()) * expected.height(), "most of the picture is opaque");
    QVERIFY2(different == 0, qPrintable(u"%1 of %2 opaque pixels differ; %3"_s.arg(different).arg(opaque).arg(first)));
}

// The scale is set from inside, before the toolkit starts: Wine hands no QT_
// variable on to the programs it runs. The desktop's own scale is turned off,
// so that the test runs at the scale it names on any screen.
QTEST_MAIN_WRAPPER(PicturesTest, qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
                   qputenv("QT_SCALE_FACTOR", QByteArray::number(PICTURES_TEST_SCALE)); QTEST_MAIN_SETUP())
#include "pictures_test.moc"
