/*
 * Measures the live view under load. A Tournament on the system clock feeds a LiveViewServer
 * through a LiveViewFeed, and WebSocket clients on a second thread receive its pushes. The board's
 * textsChanged signal stamps a shared atomic time, and each client subtracts that stamp from its
 * own arrival time, giving one latency per message, collected under a mutex. The benchmark waits
 * for the clients, runs the clock, throws away the warm-up latencies, then measures the main
 * thread's CPU time over ten seconds and reports percentiles.
 */
#include "core/Tournament.h"
#include "core/board/LiveViewFeed.h"
#include "net/LiveViewServer.h"
#include "support/RecordingSoundPlayer.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of the calling thread only, so the clients' thread stays out of the share.
double threadCpuSeconds()
{
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
}

// Phones following the clock, on a thread of their own so that their work is not counted as the program's.
class Phones : public QObject
{
public:
    // Keeps a reference to the stamp owned by the benchmark, which must outlive this object.
    explicit Phones(const std::atomic<Clock::rep> &changedAt)
        : m_changedAt(changedAt)
    {
    }

    void open(int count, quint16 port)
    {
        for (int i = 0; i < count; ++i) {
            // Each socket is a child of this object, so deleting the Phones on its own thread
            // deletes the sockets there too.
            auto *phone = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
            connect(phone, &QWebSocket::textMessageReceived, this, [this] { received(); });
            // An atomic counter, because the main thread reads it while the clients' thread
            // increments it.
            connect(phone, &QWebSocket::connected, this, [this] { ++m_connected; });
            phone->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(port)));
        }
    }

    int connected() const { return m_connected; }
    std::vector<double> takeLatencies()
    {
        const std::lock_guard lock(m_mutex);
        // Hands over everything collected and leaves an empty list, so each call returns only the
        // messages that arrived since the previous call.
        return std::exchange(m_latenciesMs, {});
    }

private:
    void received()
    {
        // The latency is counted from the latest stamp, read at arrival, so a newer board change
        // moves the starting point forward.
        const auto latency = Clock::now() - Clock::time_point(Clock::duration(m_changedAt.load()));
        const std::lock_guard lock(m_mutex);
        m_latenciesMs.push_back(std::chrono::duration<double, std::milli>(latency).count());
    }

    const std::atomic<Clock::rep> &m_changedAt;
    std::atomic<int> m_connected = 0;
    std::mutex m_mutex;
    std::vector<double> m_latenciesMs;
};

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Sorts a copy of the values and takes index share × size, clamped to the last element; for
    // 200 values, 0.99 picks index 198 and 0.50 picks index 100. An empty list gives 0.
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

void runEventLoop(int milliseconds)
{
    // Keeps the calling thread's timers, sockets and clock working while the benchmark waits.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// 200 WebSocket clients on loopback following a running clock for ten seconds: the share of one core
// the program's thread spends (clock, board and server), and the time from a change of the board to its
// arrival at each client.
static void BM_LiveViewPushes(benchmark::State &state)
{
    const int clients = int(state.range(0));
    SystemTimeSource realTime;
    RecordingSoundPlayer sound;
    Tournament tournament(realTime, sound, QString());
    QList<Level> levels;
    for (int number = 1; number <= 12; ++number)
        levels << Level{number * 5, number * 25, number * 50, number % 4 == 0};
    tournament.structure().setLevels(levels);
    tournament.settings().setName(QStringLiteral("Friday Deepstack"));
    tournament.settings().setLevelMinutes(20);
    tournament.settings().setPlayers(clients);
    std::atomic<Clock::rep> changedAt{Clock::now().time_since_epoch().count()};
    // Connected before the server's own connection, so that the moment is taken before the push.
    QObject::connect(&tournament.board(), &TournamentBoard::textsChanged, &tournament.board(),
                     [&changedAt] { changedAt = Clock::now().time_since_epoch().count(); });
    std::unique_ptr<LiveViewFeed> feed;
    // The server's callback reaches the feed through this pointer, and the feed is created on the
    // next line because it needs the server; the board must not be asked for before that.
    LiveViewServer server([&feed] { return feed->boardNow(); });
    feed = std::make_unique<LiveViewFeed>(tournament.board(), tournament.clock(), tournament.seating(), server);
    // Port 0 lets the system choose a free port, which port() then reads back.
    if (!server.listen(QStringLiteral("127.0.0.1"), 0)) {
        state.SkipWithError("no port on loopback");
        return;
    }
    QThread phoneThread;
    phoneThread.start();
    auto *phones = new Phones(changedAt);
    // A Phones without a parent can move to the other thread. open is then queued to that thread,
    // so the sockets are created and served there.
    phones->moveToThread(&phoneThread);
    const quint16 port = server.port();
    QMetaObject::invokeMethod(phones, [phones, clients, port] { phones->open(clients, port); });
    // Every phone connects and receives its first message before the clock runs.
    for (int waited = 0; waited < 100 && phones->connected() < clients; ++waited)
        runEventLoop(100);
    tournament.clock().start();
    // The first 1.5 s of pushes are thrown away, so the measured latencies start after the
    // warm-up.
    runEventLoop(1500);
    phones->takeLatencies();

    double share = 0;
    std::vector<double> latencies;
    for (auto _ : state) {
        const double cpuBefore = threadCpuSeconds();
        runEventLoop(10000);
        // Divides by the 10 s loop; for example, 0.8 s of thread CPU gives 0.08, reported as 8
        // percent.
        share = (threadCpuSeconds() - cpuBefore) / 10.0;
        latencies = phones->takeLatencies();
    }
    state.counters["clients_connected"] = server.connectionCount();
    // The Phones are deleted on their own thread, and the main thread blocks until that is done,
    // before the thread is told to quit and waited for.
    QMetaObject::invokeMethod(
        phones, [phones] { delete phones; }, Qt::BlockingQueuedConnection);
    phoneThread.quit();
    phoneThread.wait();
    state.counters["messages"] = double(latencies.size());
    state.counters["cpu_percent"] = share * 100;
    state.counters["latency_p50_ms"] = percentile(latencies, 0.50);
    state.counters["latency_p99_ms"] = percentile(latencies, 0.99);
}
// One iteration of ten seconds, reported in seconds.
BENCHMARK(BM_LiveViewPushes)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
