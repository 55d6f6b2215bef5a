/*
 * Exposes the live view server as a Qt plugin that implements LiveViewPlugin, so it can be loaded
 * at run time.
 */
#pragma once

#include "core/board/LiveViewService.h"

#include <QObject>

class LiveViewServerPlugin : public QObject, public LiveViewPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LiveViewPlugin_iid)
    Q_INTERFACES(LiveViewPlugin)

public:
    std::unique_ptr<LiveViewService> makeServer(std::function<QByteArray()> boardNow) override;
};
