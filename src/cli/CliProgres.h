// The user interface of the command line: the batch one, whose status texts go to standard
// error once the work has lasted over a second, so that long runs show where they are.
#pragma once

#include "app/UserInterface.h"

#include <QElapsedTimer>

class ProgresCli : public BatchUserInterface {
public:
    ProgresCli() { m_depuis.start(); }
    void SetStatus(const QString& text) override;

private:
    QElapsedTimer m_depuis;
};
