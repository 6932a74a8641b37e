# The screenshots in docs/ as AppStream lists them. AppStream takes a screenshot
# only with the web address of its image, so the list is written when the folder
# that publishes docs/ is known (MIRELK_SCREENSHOT_URL); without it the metainfo
# has no screenshots.
#
# Captions of docs/screenshot-*.png, by file name: "file|English|简体中文".
# A screenshot added to docs/ gets its line here.
set(MIRELK_SCREENSHOT_CAPTIONS
  "screenshot-main.png|The main window on the compound screening page|主窗口：复式筛选页面"
  "screenshot-screening.png|Compound screening: a wheel reduction and the ball tips popup|复式筛选：缩水结果与号码提示"
  "screenshot-history.png|The draw history with its chart|历史开奖及走势图"
  "screenshot-analysis.png|Data analysis: sums of the newest 100 draws|数据分析：最近 100 期号码和值分布"
  "screenshot-trend.png|Trend analysis: odd counts of the newest 30 draws|走势分析：最近 30 期奇数个数走势"
  "screenshot-recommend.png|Recommended numbers|智能推荐"
  "screenshot-scoring.png|Scoring single tickets against the history|单式评分"
  "screenshot-settings.png|Settings, history download and online update|软件设置与在线升级"
  "screenshot-prize.png|Checking many tickets against a draw|中奖核对"
  "screenshot-prize-dlt.png|Checking Super Lotto tickets, with the additional bet, against a draw: one column per prize level|大乐透中奖核对：按当期奖级规则与追加投注"
  "screenshot-more-conditions.png|More conditions: allowed-value sets, number groups and conditions against the last draw|更多条件：允许值集合、定胆组与上期条件"
  "screenshot-screening-dlt.png|Compound screening for 大乐透: front and back numbers with bankers, filtered|大乐透复式筛选：前区与后区号码、胆码与条件过滤"
  "screenshot-replay.png|Replaying tickets over the newest draws: actual against expected hits|历史回测：实际中奖与期望中奖"
)

# Sets `out_var` to the <screenshots> element (indented, one line each, ending in
# a newline) for the screenshots in docs/ that have a caption, with their images
# below `base_url`; to an empty string when `base_url` is empty. The first one is
# the default screenshot.
function(mirelk_metainfo_screenshots out_var base_url)
  set(xml "")
  if(NOT base_url STREQUAL "")
    if(NOT base_url MATCHES "/$")
      string(APPEND base_url "/")
    endif()
    file(GLOB shots CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/docs
         ${PROJECT_SOURCE_DIR}/docs/screenshot-*.png)
    set(captioned "")
    foreach(entry ${MIRELK_SCREENSHOT_CAPTIONS})
      string(REPLACE "|" ";" fields "${entry}")
      list(GET fields 0 file)
      list(GET fields 1 english)
      list(GET fields 2 chinese)
      list(APPEND captioned ${file})
      if(NOT file IN_LIST shots)
        continue()
      endif()
      if(xml STREQUAL "")
        set(type " type=\"default\"")
      else()
        set(type "")
      endif()
      string(APPEND xml
        "    <screenshot${type}>\n"
        "      <caption>${english}</caption>\n"
        "      <caption xml:lang=\"zh-CN\">${chinese}</caption>\n"
        "      <image>${base_url}${file}</image>\n"
        "    </screenshot>\n")
    endforeach()
    foreach(file ${shots})
      if(NOT file IN_LIST captioned)
        message(WARNING "docs/${file} has no caption in packaging/screenshots.cmake; the metainfo leaves it out")
      endif()
    endforeach()
    if(NOT xml STREQUAL "")
      set(xml "  <screenshots>\n${xml}  </screenshots>\n")
    endif()
  endif()
  set(${out_var} "${xml}" PARENT_SCOPE)
endfunction()
