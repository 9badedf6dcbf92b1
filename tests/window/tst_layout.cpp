// SPDX-License-Identifier: MIT
#include "window/Layout.h"

#include <QTest>

using namespace layout;

class tst_Layout : public QObject {
    Q_OBJECT
private slots:
    void designSizeWithPanelShown();
    void hidingThePanelGivesItsSpaceToTheBrowser();
    void negativeLengthStopsTheLayout_data();
    void negativeLengthStopsTheLayout();
};

void tst_Layout::designSizeWithPanelShown()
{
    const WindowLayout figures = computeWindowLayout(13170, 10680, kPanelShown);
    QCOMPARE(figures.addressWidth, 12035);
    QCOMPARE(figures.browserWidth, 12770);
    QCOMPARE(figures.browserHeight, 5135);
    QCOMPARE(figures.tabTop, 6535);
    QCOMPARE(figures.tabWidth, 10975);
    QCOMPARE(figures.listWidth, 10725);
    QCOMPARE(figures.buttonTops, (std::array<int, 4>{6535, 7130, 7725, 8320}));
    QCOMPARE(figures.buttonLeft, 11195);
    QVERIFY(figures.focusAddress);
    QCOMPARE(figures.statusWidth, 11070);
    QCOMPARE(figures.popupStatusWidth, 2100);
}

void tst_Layout::hidingThePanelGivesItsSpaceToTheBrowser()
{
    const WindowLayout shown = computeWindowLayout(13170, 10680, kPanelShown);
    const WindowLayout hidden = computeWindowLayout(13170, 10680, kPanelHidden);
    QCOMPARE(*hidden.browserHeight - *shown.browserHeight, 3194);
    QCOMPARE(*hidden.tabTop - *shown.tabTop, 3194);
    QCOMPARE(hidden.tabWidth, shown.tabWidth);
    QCOMPARE(hidden.buttonLeft, shown.buttonLeft);
}

// Which figures a window too small for them still gets: the ones before the first negative one.
void tst_Layout::negativeLengthStopsTheLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<int>("figuresSet");  // how many of the steps with a length succeeded

    QTest::newRow("narrower than the address label") << 1000 << 10680 << true << 0;
    QTest::newRow("too low for the browser") << 13170 << 5000 << true << 2;
    QTest::newRow("low, but enough with the panel hidden") << 13170 << 5000 << false << 6;
    QTest::newRow("narrower than the buttons beside the tabs") << 2000 << 10680 << true << 3;
    QTest::newRow("tabs narrower than the list margin") << 2300 << 10680 << true << 4;
    QTest::newRow("just wide enough for everything") << 2445 << 10680 << true << 6;
}

void tst_Layout::negativeLengthStopsTheLayout()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, panelShown);
    QFETCH(int, figuresSet);

    const WindowLayout f = computeWindowLayout(width, height, panelShown ? kPanelShown : kPanelHidden);
    const bool steps[] = {f.addressWidth.has_value(),
                          f.browserWidth.has_value(),
                          f.browserHeight.has_value() && f.tabTop.has_value(),
                          f.tabWidth.has_value(),
                          f.listWidth.has_value(),
                          f.buttonTops.has_value() && f.buttonLeft.has_value() && f.focusAddress};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(steps[i], i < figuresSet);
    if (figuresSet == 6)
        QVERIFY(f.statusWidth.has_value());
    else
        QVERIFY(!f.statusWidth.has_value());
}

QTEST_APPLESS_MAIN(tst_Layout)
#include "tst_layout.moc"
