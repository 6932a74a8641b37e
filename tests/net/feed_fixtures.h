/*
 * Builds JSON response bodies as bytes ready to serve. Two functions return fixed pages; the
 * others work in stages, where a number becomes a draw, the draw becomes the text of one record,
 * and a list of records is wrapped into a page. The two games differ in key names, number
 * separators and paging fields, so a draw has to go through the record and page functions of its
 * own game. No state is kept, so equal arguments give equal bytes.
 */
#pragma once
// Answers of the two official feeds in the shapes their saved responses show:
// one saved page of each as it came (an unused level of empty strings, amounts
// with thousands commas, fields the reader does not know), and pages of made-up
// draws for paging through a longer history.

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace mirelk::test {

// 双色球 2022058 as the notice gives it, with 2022057 behind it; level 7 unused.
inline QByteArray SavedSsqPage() {
    // The ~ in the delimiter is needed because the dates end in a bracket followed by a quote,
    // which would close a plain raw string early.
    return R"~({"state":0,"message":"查询成功","pageCount":1,"countNum":0,"Tflag":0,"result":[
{"name":"双色球","code":"2022058","detailsLink":"/c/2022/05/24/512345.shtml","videoLink":"","date":"2022-05-24(二)",
 "week":"二","red":"06,13,14,23,31,33","blue":"01","blue2":"","sales":"336926030","poolmoney":"2046143432",
 "content":"北京1注,天津1注,河北1注,共10注。","addmoney":"","addmoney2":"","msg":"","z2add":"","m2add":"",
 "prizegrades":[{"type":1,"typenum":"10","typemoney":"6841671"},{"type":2,"typenum":"97","typemoney":"262183"},
  {"type":3,"typenum":"1370","typemoney":"3000"},{"type":4,"typenum":"69421","typemoney":"200"},
  {"type":5,"typenum":"1310229","typemoney":"10"},{"type":6,"typenum":"11502011","typemoney":"5"},
  {"type":7,"typenum":"","typemoney":""}]},
{"name":"双色球","code":"2022057","date":"2022-05-22(日)","red":"01,05,09,16,22,28","blue":"12","blue2":"",
 "sales":"359,102,446","poolmoney":"","prizegrades":[{"type":1,"typenum":"4","typemoney":"8,000,000"}]}
]})~";
}

// 大乐透 21102 as 体彩's record gives it, with a field newer records add.
inline QByteArray SavedDltPage() {
    // The result string does not mark the zones: the first five numbers are the fronts, the last
    // two the backs. The levels stand out of step with their sort values (101, 201, 102, 109).
    return R"~({"success":true,"errorCode":"0","errorMessage":"处理成功","value":{"list":[
{"lotteryDrawNum":"21102","lotteryDrawResult":"02 08 11 16 23 02 07","lotteryUnsortDrawresult":"16+02+11+08+23 02+07",
 "lotteryDrawTime":"2021-09-04","poolBalanceAfterdraw":"982,320,278.84","totalSaleAmount":"305,869,819",
 "lotteryGameName":"超级大乐透","lotteryDrawStatus":20,
 "prizeLevelList":[
  {"prizeLevel":"一等奖","stakeCount":"13","stakeAmount":"7,523,067","totalPrizeamount":"97,799,871","sort":101,
   "stakeAmountFormat":"7,523,067"},
  {"prizeLevel":"一等奖(追加)","stakeCount":"5","stakeAmount":"6,018,453","totalPrizeamount":"30,092,265","sort":201},
  {"prizeLevel":"二等奖","stakeCount":"114","stakeAmount":"125,388","totalPrizeamount":"14,294,232","sort":102},
  {"prizeLevel":"九等奖","stakeCount":"15,092,338","stakeAmount":"5","totalPrizeamount":"75,461,690","sort":109}]}
],"pageNo":1,"pageSize":1,"pages":1,"total":1}})~";
}

// Made-up draws: issue `n` of a run, numbers that keep each game's rule.
struct MadeDraw {
    std::string issue;
    std::vector<int> front;
    std::vector<int> back;
};

// For n from 0 up, k is 0 to 19, so the reds rise in steps of two and end at 30 at most, and the
// blue stays within 1 to 16. With n = 58, k is 18: issue 2022058, reds 19 21 23 25 27 29, blue 11.
inline MadeDraw MadeSsqDraw(int n) {
    const int k = n % 20;
    return {std::to_string(2022000 + n), {1 + k, 3 + k, 5 + k, 7 + k, 9 + k, 11 + k}, {1 + n % 16}};
}

// k is 0 to 24, so the largest front is 33. The first back is 1 to 11 and thus never equals the
// fixed 12. With n = 30 the draw is 22030, fronts 6 8 10 12 14, backs 9 and 12.
inline MadeDraw MadeDltDraw(int n) {
    const int k = n % 25;
    const std::string digits = std::to_string(22000 + n);
    return {digits, {1 + k, 3 + k, 5 + k, 7 + k, 9 + k}, {1 + n % 11, 12}};
}

// Writes two digits for each number, so 7 becomes "07"; this holds for 0 to 99 only. The separator
// goes between numbers, and an empty list gives an empty text.
inline std::string Joined(const std::vector<int>& numbers, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text.append(separator);
        text.push_back(static_cast<char>('0' + numbers[i] / 10));
        text.push_back(static_cast<char>('0' + numbers[i] % 10));
    }
    return text;
}

// Only the issue and the numbers vary; date, amounts and prize levels are the same in every
// record, and level 2 is left out.
inline std::string SsqRecord(const MadeDraw& d) {
    return R"~({"name":"双色球","code":")~" + d.issue + R"~(","date":"2022-01-01(六)","red":")~" +
           Joined(d.front, ",") + R"~(","blue":")~" + Joined(d.back, ",") +
           R"~(","blue2":"","sales":"300000000","poolmoney":"1000000000",)~" +
           R"~("prizegrades":[{"type":1,"typenum":"3","typemoney":"5000000"},{"type":3,"typenum":"100","typemoney":"3000"}]})~";
}

// Both zones go into one string with the same separator, so a reader can tell them apart by
// position only: draw 1 gives "02 04 06 08 10 02 12".
inline std::string DltRecord(const MadeDraw& d) {
    return R"~({"lotteryDrawNum":")~" + d.issue + R"~(","lotteryDrawResult":")~" + Joined(d.front, " ") + " " +
           Joined(d.back, " ") + R"~(","lotteryDrawTime":"2022-01-01","poolBalanceAfterdraw":"800,000,000.50",)~" +
           R"~("totalSaleAmount":"300,000,000","prizeLevelList":[{"prizeLevel":"一等奖","stakeCount":"1","stakeAmount":"10,000,000"}]})~";
}

// No page count is written here, unlike in DltPageOf. An empty list gives an empty result array,
// which is still valid JSON.
inline QByteArray SsqPageOf(const std::vector<std::string>& records) {
    std::string body = R"~({"state":0,"message":"查询成功","result":[)~";
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) body.push_back(',');
        body.append(records[i]);
    }
    return QByteArray::fromStdString(body + "]}");
}

inline QByteArray DltPageOf(const std::vector<std::string>& records, int pageNo, int pages) {
    std::string body = R"~({"success":true,"errorCode":"0","errorMessage":"处理成功","value":{"list":[)~";
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) body.push_back(',');
        body.append(records[i]);
    }
    // The page size is 3 however many records were passed, and pageNo and pages are written
    // unchecked, so the caller keeps them in line with the records.
    body += R"~(],"pageNo":)~" + std::to_string(pageNo) + R"~(,"pageSize":3,"pages":)~" + std::to_string(pages) + "}}";
    return QByteArray::fromStdString(body);
}

}  // namespace mirelk::test
