/*
 * Builds the address and headers for one page of a lottery's draw feed and reads the JSON answer
 * into draws with their prize money. ReadFeedPage checks the outer object, finds the record list
 * and hands each record to the reader for its game. Those readers take fields through
 * RecordReader, which notes the path of a field that does not fit, and MakeDraw puts the numbers
 * through the same line rule as the history. The first failing record empties the page's draws and
 * ends the reading, so a caller gets a full page or none.
 */
#include "net/draw_feed.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <optional>

#include "core/history_line.h"

namespace mirelk {

namespace {
constexpr const char* kSsqOfficial =
    "https://www.cwl.gov.cn/cwl_admin/front/cwlkj/search/kjxx/findDrawNotice?name=ssq&issueCount=&issueStart="
    "&issueEnd=&dayStart=&dayEnd=&pageNo=%1&pageSize=%2&week=&systemType=PC";
// Here the page size (%2) stands before the page number (%1). The markers are filled by number,
// not by position, so both addresses take their arguments in the same order.
constexpr const char* kDltOfficial =
    "https://webapi.sporttery.cn/gateway/lottery/getHistoryPageListV1.qry?gameNo=85&provinceId=0&pageSize=%2"
    "&isVerify=1&pageNo=%1";
constexpr const char* kBrowserAgent =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0 Safari/537.36";

// An empty figure, or a dash or two where a table shows none ("-", "---", "—").
bool NotPublished(const QString& text) {
    // all_of is true for an empty text, which is how a missing optional field comes to count as
    // not published. "-5" does not pass, because of its digit, and goes on to be parsed.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == '-' || c == QChar(0x2014); });
}

// A level nobody won shows no amount of its own: 0 winners of 0 元 tells
// nothing of what the level paid.
void ForgetUnwonAmount(PaidLevel& level) {
    // An unpublished winner count is an empty optional and does not equal 0, so the amount then
    // stays. The count of 0 stays as well; only the amount is dropped.
    if (level.winners == 0 && level.amount == 0) level.amount.reset();
}

// Reading one record: the path of the record ("result[2]") names a field that
// does not fit.
class RecordReader {
public:
    // The record and the problem are held by reference and must outlive the reader. Callers
    // therefore keep each nested object in a named local before building a reader on it.
    RecordReader(const QJsonObject& record, QString path, FeedProblem& problem)
        : record_(record), path_(std::move(path)), problem_(problem) {}

    // A text field; numbers are taken as their decimal text. nullopt (and the
    // problem set) when it is missing or of another kind and `required`.
    std::optional<QString> Text(const char* name, bool required) {
        const QJsonValue value = record_.value(QLatin1String(name));
        if (value.isString()) return value.toString().trimmed();
        if (value.isDouble()) {
            const double number = value.toDouble();
            // Whole numbers are written without a decimal point, so an issue sent as the number
            // 2024058 still passes the digits-only check. Others get two decimals: 12.5 becomes
            // "12.50".
            if (number == static_cast<double>(static_cast<qint64>(number)))
                return QString::number(static_cast<qint64>(number));
            return QString::number(number, 'f', 2);
        }
        // Optional covers a missing or null field, which reads as empty text. A boolean, object or
        // array still fails, so nullopt means a bad field and not an absent one.
        if (!required && (value.isUndefined() || value.isNull())) return QString();
        Fail(name);
        return std::nullopt;
    }
    // A money figure: empty, missing or a dash is not published (nullopt in `amount`).
    bool Money(const char* name, std::optional<Fen>& amount) {
        // There are three results: false with the problem set, true with the amount left unset
        // because nothing was published, and true with the amount filled in.
        const auto text = Text(name, false);
        if (!text) return false;
        if (NotPublished(*text)) return true;
        amount = ParseYuan(text->toStdString());
        if (!amount) Fail(name);
        return amount.has_value();
    }
    // Borrows the money parser for its thousands commas. Its result is in hundredths, so
    // "15,092,338" comes back as 1509233800 and is divided by 100. A remainder means the text had
    // a fraction, which no count can have.
    bool Count(const char* name, std::optional<std::int64_t>& count) {
        const auto text = Text(name, false);
        if (!text) return false;
        if (NotPublished(*text)) return true;
        // Counts carry thousands commas too ("15,092,338").
        const std::optional<Fen> value = ParseYuan(text->toStdString());
        if (!value || *value % 100 != 0) return Fail(name);
        count = *value / 100;
        return true;
    }
    // A missing or null list is an empty one with `ok` true. Any other kind also gives an empty
    // array, so the caller must look at `ok` to tell the two apart.
    QJsonArray Array(const char* name, bool& ok) {
        const QJsonValue value = record_.value(QLatin1String(name));
        ok = value.isArray() || value.isUndefined() || value.isNull();
        if (!ok) Fail(name);
        return value.toArray();
    }
    // Returns false each time, so a reader can record the problem and leave in one statement. A
    // later call overwrites the earlier field.
    bool Fail(const char* name) {
        problem_.kind = FeedProblem::Kind::Field;
        problem_.field = Field(name);
        return false;
    }
    QString Field(const char* name) const { return path_ + QLatin1Char('.') + QLatin1String(name); }

private:
    const QJsonObject& record_;
    QString path_;
    FeedProblem& problem_;
};

// The issue of a record: decimal digits in the game's form.
bool IssueFits(const QString& issue, const GameDescription& game) {
    // Compares with '0' to '9' directly because QChar::isDigit also accepts the digits of other
    // scripts. The length must match exactly: a shortened issue is refused, not padded.
    if (issue.isEmpty() || !std::all_of(issue.begin(), issue.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return false;
    return issue.size() == game.issue.digits;
}

// "2022-05-24(二)", "2021-09-04" as yyyymmdd; 0 when it does not read.
std::uint32_t DateOf(const QString& text) {
    // The first ten characters are enough, so a weekday after the date is ignored: "2022-05-24(二)"
    // gives 20220524. The 0 for an unreadable date is stored like any other value and does not
    // fail the record.
    const QString day = text.left(10);
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return 0;
    bool y = false, m = false, d = false;
    const int year = day.mid(0, 4).toInt(&y), month = day.mid(5, 2).toInt(&m), date = day.mid(8, 2).toInt(&d);
    if (!y || !m || !d) return 0;
    return static_cast<std::uint32_t>(year * 10000 + month * 100 + date);
}

// Numbers of a zone as decimal texts; false when one is no number.
bool ZoneNumbers(const QStringList& texts, std::vector<int>& numbers) {
    // Appends to what the vector already holds. Longer texts than two characters are refused
    // because ZonedLine writes exactly two digits per number and would cut "123" to "23". Whether
    // a number suits its zone is left to ParseDrawLine.
    for (const QString& text : texts) {
        bool ok = false;
        const int number = text.toInt(&ok);
        if (!ok || text.size() > 2 || number < 0) return false;
        numbers.push_back(number);
    }
    return true;
}

// The history's line of the zones, each ascending ("06 13 14 23 31 33|01"),
// whatever order the feed gave them in.
std::string ZonedLine(std::vector<int> front, std::vector<int> back) {
    // The zones are passed by value, so sorting does not touch the caller's vectors.
    std::sort(front.begin(), front.end());
    std::sort(back.begin(), back.end());
    std::string line;
    const auto put = [&](const std::vector<int>& zone) {
        for (std::size_t i = 0; i < zone.size(); ++i) {
            if (i > 0) line += ' ';
            // Writes the tens digit, then the units, so 6 becomes "06" and 31 becomes "31".
            line += static_cast<char>('0' + zone[i] / 10 % 10);
            line += static_cast<char>('0' + zone[i] % 10);
        }
    };
    put(front);
    line += '|';
    put(back);
    return line;
}

// The draw of a record once its issue and zones are read; false with the line
// rule's problem when the numbers break it.
bool MakeDraw(const GameDescription& game, const QString& issue, std::vector<int> front, std::vector<int> back,
              const QString& field, FeedDraw& draw, FeedProblem& problem) {
    // The one place where the count and range of the numbers are judged, for both games. The
    // readers before it only split texts, so they can pass on zones of a wrong size and still get
    // a LineRule problem here.
    const std::optional<Ticket> ticket = ParseDrawLine(ZonedLine(std::move(front), std::move(back)), game);
    if (!ticket) {
        problem.kind = FeedProblem::Kind::LineRule;
        problem.issue = issue;
        problem.field = field;
        return false;
    }
    draw.draw.issue = issue.toStdString();
    draw.draw.ticket = *ticket;
    // The draw and its money record carry the same issue, set together here.
    draw.paid.issue = draw.draw.issue;
    return true;
}

// "一等奖", "一等奖(追加)", "十等奖（追加）": the level and whether it is the 追加 row.
bool ReadLevelName(QString name, int& level, bool& additional) {
    // The level is the character's place in this string plus one. "三等奖(追加)" loses its mark and
    // sets `additional`, then loses the two characters of "等奖", and "三" at index 2 gives level 3.
    static const QString kDigits = QString::fromUtf8("一二三四五六七八九");
    additional = false;
    for (const char* mark : {"(追加)", "（追加）", "追加"}) {
        if (name.endsWith(QString::fromUtf8(mark))) {
            additional = true;
            name.chop(QString::fromUtf8(mark).size());
            break;
        }
    }
    if (!name.endsWith(QString::fromUtf8("等奖"))) return false;
    name.chop(2);
    // Ten is not among the nine digits and needs its own test. Longer numerals such as "十一" fail
    // the one-character check below.
    if (name == QString::fromUtf8("十")) {
        level = 10;
        return true;
    }
    if (name.size() != 1 || !kDigits.contains(name[0])) return false;
    level = static_cast<int>(kDigits.indexOf(name[0])) + 1;
    return true;
}

// Fills `draw` step by step, so after a false return it may be half filled and must be thrown
// away, as ReadFeedPage does.
bool ReadSsqRecord(const QJsonObject& record, const QString& path, FeedDraw& draw, FeedProblem& problem) {
    RecordReader read(record, path, problem);
    const auto issue = read.Text("code", true);
    if (!issue) return false;
    if (!IssueFits(*issue, Ssq)) return read.Fail("code");
    const auto reds = read.Text("red", true);
    if (!reds) return false;
    const auto blue = read.Text("blue", true);
    if (!blue) return false;
    std::vector<int> front, back;
    // Empty parts are skipped, so a trailing comma does no harm. A number lost that way still
    // shows, since the zone then comes up short under the line rule.
    if (!ZoneNumbers(reds->split(QLatin1Char(','), Qt::SkipEmptyParts), front)) return read.Fail("red");
    if (!ZoneNumbers(blue->split(QLatin1Char(','), Qt::SkipEmptyParts), back)) return read.Fail("blue");
    if (!MakeDraw(Ssq, *issue, std::move(front), std::move(back), read.Field("red"), draw, problem)) return false;
    if (const auto date = read.Text("date", false)) draw.draw.date = DateOf(*date);
    if (!read.Money("sales", draw.paid.sales) || !read.Money("poolmoney", draw.paid.pool)) return false;
    bool ok = false;
    const QJsonArray grades = read.Array("prizegrades", ok);
    if (!ok) return false;
    for (qsizetype k = 0; k < grades.size(); ++k) {
        const QString gradePath = path + QStringLiteral(".prizegrades[%1]").arg(k);
        // A reader made just for this report: it holds the element's own path, so the problem
        // reads like "result[0].prizegrades[1].type".
        if (!grades[k].isObject()) return RecordReader(record, gradePath, problem).Fail("type");
        const QJsonObject grade = grades[k].toObject();
        RecordReader level(grade, gradePath, problem);
        PaidLevel paid;
        const auto type = level.Text("type", true);
        if (!type) return false;
        bool number = false;
        paid.level = type->toInt(&number);
        // toInt gives 0 and clears `number` for a text that is no integer, so the flag tells a bad
        // text from a number out of range.
        if (!number || paid.level < 1 || paid.level > 20) return level.Fail("type");
        if (!level.Count("typenum", paid.winners) || !level.Money("typemoney", paid.amount)) return false;
        ForgetUnwonAmount(paid);
        // The test is whether a figure is present, not whether it is above zero. A level with a
        // published count of 0 is kept; one with neither count nor amount is dropped.
        if (paid.winners || paid.amount) draw.paid.levels.push_back(paid);  // an unused level is left out
    }
    return true;
}

// Follows the same steps as ReadSsqRecord, but both zones come in one text separated by spaces,
// and levels are given by name instead of number.
bool ReadDltRecord(const QJsonObject& record, const QString& path, FeedDraw& draw, FeedProblem& problem) {
    RecordReader read(record, path, problem);
    const auto issue = read.Text("lotteryDrawNum", true);
    if (!issue) return false;
    if (!IssueFits(*issue, Dlt)) return read.Fail("lotteryDrawNum");
    const auto result = read.Text("lotteryDrawResult", true);
    if (!result) return false;
    std::vector<int> numbers;
    if (!ZoneNumbers(result->split(QLatin1Char(' '), Qt::SkipEmptyParts), numbers))
        return read.Fail("lotteryDrawResult");
    // Seven numbers, the last two the back zone; any other count breaks the rule.
    const auto backFrom = numbers.size() >= 2 ? numbers.end() - 2 : numbers.end();
    // Seven numbers split into five and two. With fewer than two, all go to the front and the back
    // stays empty, since stepping back two from the end would leave the vector. MakeDraw then
    // refuses the draw.
    std::vector<int> front(numbers.begin(), backFrom), back(backFrom, numbers.end());
    if (!MakeDraw(Dlt, *issue, std::move(front), std::move(back), read.Field("lotteryDrawResult"), draw, problem))
        return false;
    if (const auto date = read.Text("lotteryDrawTime", false)) draw.draw.date = DateOf(*date);
    if (!read.Money("totalSaleAmount", draw.paid.sales) || !read.Money("poolBalanceAfterdraw", draw.paid.pool))
        return false;
    bool ok = false;
    const QJsonArray levels = read.Array("prizeLevelList", ok);
    if (!ok) return false;
    for (qsizetype k = 0; k < levels.size(); ++k) {
        const QString levelPath = path + QStringLiteral(".prizeLevelList[%1]").arg(k);
        if (!levels[k].isObject()) return RecordReader(record, levelPath, problem).Fail("prizeLevel");
        const QJsonObject row = levels[k].toObject();
        RecordReader level(row, levelPath, problem);
        PaidLevel paid;
        const auto name = level.Text("prizeLevel", true);
        if (!name) return false;
        // An additional row has the same level number as its basic row, so the two are told apart
        // by the flag and both end up in the list.
        if (!ReadLevelName(*name, paid.level, paid.additional)) return level.Fail("prizeLevel");
        if (!level.Count("stakeCount", paid.winners) || !level.Money("stakeAmount", paid.amount)) return false;
        ForgetUnwonAmount(paid);
        if (paid.winners || paid.amount) draw.paid.levels.push_back(paid);
    }
    return true;
}

// For fields of the outer object, which belong to no record and have no path to put in front.
bool Field(FeedProblem& problem, const char* field) {
    problem.kind = FeedProblem::Kind::Field;
    problem.field = QString::fromUtf8(field);
    return false;
}
}  // namespace

QString FeedPageAddress(const GameDescription& game, const QString& feedBase, int pageNo, int pageSize) {
    // Each arg call fills the lowest marker left, so the page number must come before the page
    // size.
    QUrl url(QString::fromUtf8(ForGame(game.id, kSsqOfficial, kDltOfficial)).arg(pageNo).arg(pageSize));
    if (!feedBase.isEmpty()) {
        const QUrl base(feedBase.trimmed());
        if (!IsDownloadAddress(base.toString()) || (!base.path().isEmpty() && base.path() != QLatin1String("/")) ||
            base.hasQuery() || base.hasFragment() || !base.userInfo().isEmpty())
            return {};
        url.setScheme(base.scheme());
        url.setHost(base.host());
        // port() is -1 when the base names none, and setting that leaves the address on its
        // scheme's default port.
        url.setPort(base.port());
    }
    return url.toString();
}

QString OfficialFeedAddress(const GameDescription& game) { return FeedPageAddress(game, {}, 1, 30); }

HttpTransfer::RequestHeaders FeedRequestHeaders(const GameDescription& game) {
    HttpTransfer::RequestHeaders headers{{"User-Agent", kBrowserAgent}};
    // The agent goes to both feeds; the accepted types and the referring page differ. Origin is
    // sent for Dlt alone, X-Requested-With for the other game alone.
    if (game.id == GameId::Dlt) {
        headers.push_back({"Accept", "application/json, text/plain, */*"});
        headers.push_back({"Accept-Language", "zh-CN,zh;q=0.9"});
        headers.push_back({"Referer", "https://static.sporttery.cn/"});
        headers.push_back({"Origin", "https://static.sporttery.cn"});
    } else {
        headers.push_back({"Accept", "application/json, text/javascript, */*; q=0.01"});
        headers.push_back({"Accept-Language", "zh-CN,zh;q=0.9"});
        headers.push_back({"Referer", "https://www.cwl.gov.cn/ygkj/wqkjgg/ssq/"});
        headers.push_back({"X-Requested-With", "XMLHttpRequest"});
    }
    return headers;
}

bool ReadFeedPage(const GameDescription& game, const QByteArray& body, FeedPage& page, FeedProblem& problem) {
    // Both results are reset first, so a caller may reuse them without seeing an earlier page's
    // draws or problem.
    page = FeedPage();
    problem = FeedProblem();
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parse);
    // Valid JSON whose top level is an array counts as NotJson too, since all that follows looks
    // up names in an object.
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        problem.kind = FeedProblem::Kind::NotJson;
        return false;
    }
    const QJsonObject root = document.object();
    QJsonArray records;
    QString listPath;
    if (game.id == GameId::Dlt) {
        const QJsonValue success = root.value(QLatin1String("success"));
        // Only an explicit false is a refusal. When the field is missing or of another kind, the
        // check on "value" decides.
        if (success.isBool() && !success.toBool()) {
            problem.kind = FeedProblem::Kind::Refused;
            // Cut to 200 characters because the text comes from the server and ends up in a
            // message. It is empty when the field is no string.
            problem.detail = root.value(QLatin1String("errorMessage")).toString().left(200);
            return false;
        }
        const QJsonValue value = root.value(QLatin1String("value"));
        if (!value.isObject()) return Field(problem, "value");
        const QJsonObject content = value.toObject();
        if (!content.value(QLatin1String("list")).isArray()) return Field(problem, "value.list");
        records = content.value(QLatin1String("list")).toArray();
        const QJsonValue pages = content.value(QLatin1String("pages"));
        // toInt falls back to -1 for a number that is not whole, the same value as when the feed
        // does not say.
        if (pages.isDouble()) page.pages = pages.toInt(-1);
        listPath = QStringLiteral("value.list");
    } else {
        const QJsonValue result = root.value(QLatin1String("result"));
        if (!result.isArray()) {
            // The site's own refusal, where it says one.
            const QJsonValue message = root.value(QLatin1String("message"));
            // The message counts as a refusal only when "result" is missing altogether. A "result"
            // of the wrong kind is reported as a field that does not fit.
            if (result.isUndefined() && message.isString() && !message.toString().isEmpty()) {
                problem.kind = FeedProblem::Kind::Refused;
                problem.detail = message.toString().left(200);
                return false;
            }
            return Field(problem, "result");
        }
        records = result.toArray();
        listPath = QStringLiteral("result");
        const QJsonValue pages = root.value(QLatin1String("pageCount"));
        if (pages.isDouble()) page.pages = pages.toInt(-1);
    }
    page.draws.reserve(static_cast<std::size_t>(records.size()));
    for (qsizetype k = 0; k < records.size(); ++k) {
        const QString path = listPath + QStringLiteral("[%1]").arg(k);
        // Here the element itself is wrong, so the problem names it without a field, as
        // "result[2]".
        if (!records[k].isObject()) {
            problem.kind = FeedProblem::Kind::Field;
            problem.field = path;
            page.draws.clear();
            return false;
        }
        FeedDraw draw;
        // Both readers have the same signature, so the game picks one by pointer and the loop
        // serves both. Each record starts from a fresh draw.
        const bool read = ForGame(game.id, &ReadSsqRecord, &ReadDltRecord)(records[k].toObject(), path, draw, problem);
        if (!read) {
            // Draws already read from this page go too. `pages` keeps its value, so success must
            // be judged by the return value.
            page.draws.clear();
            return false;
        }
        page.draws.push_back(std::move(draw));
    }
    return true;
}

}  // namespace mirelk
