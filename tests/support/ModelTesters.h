#pragma once

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QWidget>

// Qt's checks of the rules every model must keep, on each model shown under `root`, run again at every
// change the model signals; a broken rule fails the running test. A model is checked once however
// often this is called.
inline void checkModelsUnder(QWidget &root)
{
    for (const QAbstractItemView *view : root.findChildren<QAbstractItemView *>()) {
        QAbstractItemModel *model = view->model();
        if (model && !model->findChild<QAbstractItemModelTester *>(QString(), Qt::FindDirectChildrenOnly))
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
    }
}
