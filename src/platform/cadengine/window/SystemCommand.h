// A command of the engine's caller (lcCreateCommand): its numbered values and points, and
// its run, which hands every input to the caller as command events.
#pragma once

#include "platform/cadengine/HostObject.h"
#include "platform/cadengine/window/CommandRun.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <array>

namespace lcw {

class SystemCommand : public lc::HostObject {
public:
    SystemCommand(DrawingWindow& window, int id, const QString& name, bool selectsFirst);
    static SystemCommand* of(lcHandle hCmd);

    DrawingWindow& window() const { return m_window; }
    int id() const { return m_id; }
    const QString& name() const { return m_name; }
    bool selectsFirst() const { return m_selectsFirst; }
    QList<QPointF> points;

    lc::Value getProp(int prop) const override;
    bool putProp(int prop, const lc::Value& v) override;

private:
    DrawingWindow& m_window;
    int m_id;
    QString m_name;
    bool m_selectsFirst;
    lcHandle m_block = nullptr, m_entity = nullptr;
    int m_mode = 0, m_selType = 0, m_result = 0;
    std::array<double, 7> m_values{};
};

/// The run of a system command: each input becomes its command event.
class SystemRun : public CommandRun {
public:
    SystemRun(DrawingWindow& window, SystemCommand& cmd) : CommandRun(window), m_cmd(cmd) {}
    void start(int mode) override;
    void mouseDown(int button, int flags, QPointF world, QPointF pixel) override;
    void mouseUp(int button, int flags, QPointF world, QPointF pixel) override;
    void text(const QString& line) override;
    void paint(QPainter& painter, QPointF world, QPointF pixel) override;
    void finish(bool cancelled) override;
    int id() const override { return m_cmd.id(); }

private:
    int raise(int id, int button, int flags, QPointF world, QPointF pixel,
              QPainter* painter = nullptr, const QString& text = {});
    SystemCommand& m_cmd;
};

}  // namespace lcw
