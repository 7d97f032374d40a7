// Commands of the engine's caller: values by number and the events of their runs.
#include "platform/cadengine/window/SystemCommand.h"

#include "platform/cadengine/window/DrawingWindow.h"

namespace lcw {

SystemCommand::SystemCommand(DrawingWindow& window, int id, const QString& name, bool selectsFirst)
    : lc::HostObject(lc::Kind::Command),
      m_window(window),
      m_id(id),
      m_name(name),
      m_selectsFirst(selectsFirst) {}

SystemCommand* SystemCommand::of(lcHandle hCmd) {
    return lc::HostOf<SystemCommand>(hCmd, lc::Kind::Command);
}

namespace {

lc::Object* ObjectOf(lcHandle h) {
    return h ? lc::Resolve(h) : nullptr;
}

lcHandle HandleOf(const lc::Value& v, bool& ok) {
    lc::Object* const* o = std::get_if<lc::Object*>(&v);
    ok = o != nullptr;
    return o && *o ? (*o)->handle() : nullptr;
}

}  // namespace

lc::Value SystemCommand::getProp(int prop) const {
    if (prop >= LC_PROP_CMD_FLOAT0 && prop <= LC_PROP_CMD_FLOAT6)
        return m_values[std::size_t(prop - LC_PROP_CMD_FLOAT0)];
    switch (prop) {
        case LC_PROP_CMD_WND:
            return static_cast<lc::Object*>(&m_window);
        case LC_PROP_CMD_BLOCK:
            return ObjectOf(m_block ? m_block : m_window.block());
        case LC_PROP_CMD_MODE:
            return m_mode;
        case LC_PROP_CMD_SELTYPE:
            return m_selType;
        case LC_PROP_CMD_INT:
            return m_result;
        case LC_PROP_CMD_ENT:
            return ObjectOf(m_entity);
        default:
            return {};
    }
}

bool SystemCommand::putProp(int prop, const lc::Value& v) {
    if (prop >= LC_PROP_CMD_FLOAT0 && prop <= LC_PROP_CMD_FLOAT6)
        return lc::ToDouble(v, m_values[std::size_t(prop - LC_PROP_CMD_FLOAT0)]);
    bool ok = false;
    switch (prop) {
        case LC_PROP_CMD_BLOCK:
            m_block = HandleOf(v, ok);
            return ok;
        case LC_PROP_CMD_ENT:
            m_entity = HandleOf(v, ok);
            return ok;
        case LC_PROP_CMD_MODE:
            return lc::ToInt(v, m_mode);
        case LC_PROP_CMD_SELTYPE:
            return lc::ToInt(v, m_selType);
        case LC_PROP_CMD_INT:
            return lc::ToInt(v, m_result);
        default:
            return false;
    }
}

int SystemRun::raise(int id, int button, int flags, QPointF world, QPointF pixel, QPainter* painter,
                     const QString& text) {
    lcEvent ev = m_window.makeEvent(id, pixel, world);
    ev.hCmd = m_cmd.handle();
    ev.button = button;
    ev.value = flags;
    ev.painter = painter;
    ev.text = text;
    return lcRaiseEvent(ev);
}

void SystemRun::start(int mode) {
    lcEvent ev =
        m_window.makeEvent(LC_EVENT_CMDSTART, m_window.cursorPixel(), m_window.cursorWorld());
    ev.hCmd = m_cmd.handle();
    ev.mode = mode;
    lcRaiseEvent(ev);
}

void SystemRun::mouseDown(int button, int flags, QPointF world, QPointF pixel) {
    raise(LC_EVENT_CMDMOUSEDOWN, button, flags, world, pixel);
}

void SystemRun::mouseUp(int button, int flags, QPointF world, QPointF pixel) {
    raise(LC_EVENT_CMDMOUSEUP, button, flags, world, pixel);
}

void SystemRun::text(const QString& line) {
    raise(LC_EVENT_CMDSTRING, 0, 0, m_window.cursorWorld(), m_window.cursorPixel(), nullptr, line);
}

void SystemRun::paint(QPainter& painter, QPointF world, QPointF pixel) {
    raise(LC_EVENT_CMDMOUSEMOVE, 0, 0, world, pixel, &painter);
}

void SystemRun::finish(bool) {
    raise(LC_EVENT_CMDFINISH, 0, 0, m_window.cursorWorld(), m_window.cursorPixel());
}

}  // namespace lcw
