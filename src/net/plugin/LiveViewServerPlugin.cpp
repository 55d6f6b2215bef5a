/*
 * Plugin factory that creates a LiveViewServer fed by the given board callback.
 */
#include "net/plugin/LiveViewServerPlugin.h"

#include "net/LiveViewServer.h"

#include <utility>

std::unique_ptr<LiveViewService> LiveViewServerPlugin::makeServer(std::function<QByteArray()> boardNow)
{
    return std::make_unique<LiveViewServer>(std::move(boardNow));
}
