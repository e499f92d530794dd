/*
 * Tests CheckHitsModel under Qt's model tester. Hits appear in the order the run lists them, each
 * decoded from Windows-1252 and followed by its class. An empty run shows one "keine Treffer" row,
 * and Clear empties the model without a reset when it is already empty.
 */
#include <string>
#include <vector>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "common/widgets/testing/ModelRows.h"
#include "main/checks/CheckHitsModel.h"

namespace zalvero {

// Under Qt's model tester, which checks every signal against the rows before and after.
class CheckHitsModelTest : public QObject {
  Q_OBJECT

 private slots:
  void listsEachHitOrKeineTrefferAndEmptiesOnClear() {
    // Windows-1252 as the draw file holds it: 0xE4 is "ä".
    const std::vector<std::string> lines = {"05.01.2002  01 02 03 04 05 06 / 07",
                                            "12.01.2002  10 20 30 40 41 49 / 01 N\xe4"
                                            "chste"};
    // The model reads these two raw lines and shows no row until Show is called.
    CheckHitsModel model(lines);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);

    CheckRun run;
    run.hits = {{1, {3, true}}, {0, {6, false}}};
    model.Show(run);
    const QStringList entries = {"12.01.2002  10 20 30 40 41 49 / 01 Nächste  3er + Zz",
                                 "05.01.2002  01 02 03 04 05 06 / 07  6er"};
    QCOMPARE(testing::DisplayedRows(model), entries);
    QCOMPARE(model.Entries().size(), std::size_t{2});
    // Entries gives the same text as std::string, so the decoded "ä" must survive the round trip.
    QCOMPARE(QString::fromStdString(model.Entries()[0]), entries[0]);
    // The model is one column wide and, here, two rows long.
    QVERIFY(!model.index(0, 1).isValid());
    QVERIFY(!model.index(2, 0).isValid());

    model.Show(CheckRun{});
    QCOMPARE(testing::DisplayedRows(model), QStringList({"keine Treffer"}));
    model.Clear();
    QCOMPARE(model.rowCount(), 0);
    // A second Clear on an empty model must emit no modelReset.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.Clear();
    QCOMPARE(resets.count(), 0);
  }
};

}  // namespace zalvero

QTEST_MAIN(zalvero::CheckHitsModelTest)
#include "CheckHitsModelTest.moc"
