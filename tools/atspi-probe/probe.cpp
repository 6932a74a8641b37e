// atspi-probe: an assistive tool's view of the window over the AT-SPI bus.
//   atspi-probe ADDRESS press NAME          DoAction(0) on every object named NAME
//   atspi-probe ADDRESS setentry OLD NEW    sets every text field holding OLD to NEW
//   atspi-probe ADDRESS read TABLE COLUMNS [PASSES]
//       reads the first COLUMNS cells of every row of the TABLE-th table
//       (GetAccessibleAt and Name, two calls a cell), timing each pass
#include <QtCore>
#include <QtDBus>
#include <cstdio>

// An accessible object is addressed by its bus name and object path together, so neither half is
// enough to make a call. The two stream operators below define how the pair travels over D-Bus.
struct Ref {
    QString bus;
    QDBusObjectPath path;
};
Q_DECLARE_METATYPE(Ref)
QDBusArgument& operator<<(QDBusArgument& a, const Ref& r) {
    // The structure markers make the two fields one D-Bus struct (so), a string followed by an
    // object path. Written without them they would go out as two separate values.
    a.beginStructure();
    a << r.bus << r.path;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, Ref& r) {
    // Reads the fields in the order the writing operator sends them; change the two operators
    // together.
    a.beginStructure();
    a >> r.bus >> r.path;
    a.endStructure();
    return a;
}
using RefList = QList<Ref>;
Q_DECLARE_METATYPE(RefList)

static QDBusConnection* bus;
static const QString ACC = "org.a11y.atspi.Accessible";

// Blocks until the reply comes or 30 seconds pass. A failure is not thrown but comes back as a
// message of another type than ReplyMessage, so callers that care must check type(). main has to
// set bus before the first call.
QDBusMessage Call(const Ref& r, const QString& iface, const QString& method, const QVariantList& args = {}) {
    QDBusMessage m = QDBusMessage::createMethodCall(r.bus, r.path.path(), iface, method);
    m.setArguments(args);
    return bus->call(m, QDBus::Block, 30000);
}
// Get wraps the value in a D-Bus variant, hence the extra unwrapping. A failed call gives the text
// "<err NAME>" instead of an empty value, so string callers can tell an error from an empty
// property.
QVariant Prop(const Ref& r, const QString& iface, const QString& name) {
    QDBusMessage reply = Call(r, "org.freedesktop.DBus.Properties", "Get", {iface, name});
    if (reply.type() != QDBusMessage::ReplyMessage) return QVariant(QStringLiteral("<err %1>").arg(reply.errorName()));
    return qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant();
}
QString Name(const Ref& r) { return Prop(r, ACC, "Name").toString(); }
uint Role(const Ref& r) { return Call(r, ACC, "GetRole").arguments().value(0).toUInt(); }
// A failed call gives an empty list, so a tree walk treats an object that does not answer as one
// without children.
RefList Children(const Ref& r) {
    QDBusMessage reply = Call(r, ACC, "GetChildren");
    RefList list;
    // The array arrives still packed in a QDBusArgument; the list operator unpacks it by running
    // the Ref operator for each element.
    if (reply.type() == QDBusMessage::ReplyMessage) qvariant_cast<QDBusArgument>(reply.arguments().value(0)) >> list;
    return list;
}
// The flag tells a failed call from a returned reference, since the Ref is simply left
// default-constructed on failure.
Ref CellAt(const Ref& table, int row, int col, bool* ok) {
    QDBusMessage reply = Call(table, "org.a11y.atspi.Table", "GetAccessibleAt", {row, col});
    Ref r;
    *ok = reply.type() == QDBusMessage::ReplyMessage;
    if (*ok) qvariant_cast<QDBusArgument>(reply.arguments().value(0)) >> r;
    return r;
}

// Walks the tree depth first, parents before children, so the position of a table in the result is
// the index that the read command takes. Objects are added to named only when their name equals
// wantName exactly.
void Find(const Ref& r, int depth, QList<Ref>& tables, const QString& wantName, QList<Ref>& named) {
    // Bounds the recursion should the tree be very deep or lead back to itself; the starting
    // object has depth 0.
    if (depth > 25) return;
    uint role = Role(r);
    // Tables are not entered, which saves several blocking calls for each cell. It also means that
    // an object inside a table, or the table itself, is never matched by name.
    if (role == 55 /*TABLE*/) {
        tables << r;
        return;
    }
    // With an empty wantName the name is not even fetched, which saves one round trip an object.
    if (!wantName.isEmpty() && Name(r) == wantName) named << r;
    for (const Ref& c : Children(r)) Find(c, depth + 1, tables, wantName, named);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<Ref>();
    qDBusRegisterMetaType<RefList>();
    // Connects straight to the given address; "a11y" is only the local name of the connection. The
    // global pointer refers to this local object, which lives until main returns.
    QDBusConnection c = QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]), "a11y");
    bus = &c;
    const QString cmd = argv[2];
    // The children of the registry's root object are the applications that have registered with
    // AT-SPI.
    Ref root{"org.a11y.atspi.Registry", QDBusObjectPath("/org/a11y/atspi/accessible/root")};
    RefList apps = Children(root);
    if (apps.isEmpty()) {
        std::printf("no apps\n");
        return 1;
    }
    // With several applications registered, only the last one listed is examined.
    Ref appRef = apps.last();
    if (cmd == "press") {  // press NAME
        QList<Ref> tables, named;
        // The search is finished before the first press, so a press that changes the window cannot
        // alter which objects are chosen.
        Find(appRef, 0, tables, QString::fromUtf8(argv[3]), named);
        for (const Ref& r : named) {
            QDBusMessage m = Call(r, "org.a11y.atspi.Action", "DoAction", {0});
            std::printf("pressed %s %s\n", qPrintable(r.path.path()),
                        m.type() == QDBusMessage::ReplyMessage ? "ok" : qPrintable(m.errorMessage()));
        }
        // The exit code tells whether a match was found; whether each action succeeded is seen in
        // the printed lines.
        return named.isEmpty() ? 1 : 0;
    }
    if (cmd == "setentry") {  // setentry OLD NEW
        QList<Ref> tables, named, all;
        // A std::function rather than auto, because the lambda has to call itself by name.
        std::function<void(const Ref&, int)> walk = [&](const Ref& r, int d) {
            if (d > 25) return;
            uint role = Role(r);
            if (role == 55) return;
            // A collected object is still searched for children, unlike a table, which ends its
            // branch.
            if (role == 79 || role == 61) all << r;
            for (const Ref& ch : Children(r)) walk(ch, d + 1);
        };
        walk(appRef, 0);
        int done = 0;
        for (const Ref& r : all) {
            // An end offset of -1 asks for the text up to its end.
            QDBusMessage m = Call(r, "org.a11y.atspi.Text", "GetText", {0, -1});
            if (m.arguments().value(0).toString() != QString::fromUtf8(argv[3])) continue;
            QDBusMessage s2 = Call(r, "org.a11y.atspi.EditableText", "SetTextContents", {QString::fromUtf8(argv[4])});
            std::printf("set %s %s\n", qPrintable(r.path.path()),
                        s2.type() == QDBusMessage::ReplyMessage ? "ok" : qPrintable(s2.errorMessage()));
            ++done;
        }
        return done ? 0 : 1;
    }
    if (cmd == "read") {  // read TABLEINDEX COLUMNS: reads every row's first COLUMNS cells, twice, timed
        QList<Ref> tables, named;
        QElapsedTimer t;
        t.start();
        // The search is timed apart from the reading passes, which restart the timer.
        Find(appRef, 0, tables, {}, named);
        std::printf("found %lld tables in %lld ms\n", (long long)tables.size(), (long long)t.elapsed());
        const int which = QString(argv[3]).toInt();
        const int cols = QString(argv[4]).toInt();
        const int passes = argc > 5 ? QString(argv[5]).toInt() : 1;
        // An index outside the list gives an empty Ref instead of failing here.
        Ref table = tables.value(which);
        // If the property cannot be read, the error text converts to 0 and the passes read no
        // rows.
        int rows = Prop(table, "org.a11y.atspi.Table", "NRows").toInt();
        std::printf("table %s rows %d\n", qPrintable(table.path.path()), rows);
        for (int pass = 0; pass < passes; ++pass) {
            t.restart();
            int bad = 0;
            QString first;
            for (int row = 0; row < rows; ++row)
                for (int col = 0; col < cols; ++col) {
                    bool ok = false;
                    Ref cell = CellAt(table, row, col, &ok);
                    QString n = ok ? Name(cell) : QString("<no cell>");
                    // Counts failed lookups, failed name calls and empty names alike, so a table
                    // with cells that are really blank also shows a bad count.
                    if (!ok || n.startsWith("<err") || n.isEmpty()) ++bad;
                    // Keeps a sample for the output: with 2 columns and at least 3 rows it holds
                    // six names, each followed by a bar.
                    if (row < 3) first += n + "|";
                }
            std::printf("pass %d: %lld ms, bad %d, first %s\n", pass, (long long)t.elapsed(), bad, qPrintable(first));
        }
    }
    return 0;
}
