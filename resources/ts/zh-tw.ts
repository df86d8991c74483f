<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>壓縮設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>檔案大小: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>套用至整個清單</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>清單中的所有檔案都將套用剛才的設定。</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>壓縮失敗，請聯絡我們 &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>壓縮</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email</source>
        <translation>壓縮失敗，請透過電子郵件聯絡我們</translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清除清單</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>檔案大小:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>儲存位置:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>變更資料夾</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>全部壓縮</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>壓縮器</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>正在壓縮</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>轉換失敗，請透過電子郵件聯絡我們</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>Select file</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>High-Speed Conversion</source>
        <translation>高速轉換</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清除清單</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>輸出格式:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>儲存位置:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>變更資料夾</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部轉換</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>轉換器</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在轉換</translation>
    </message>
</context>
<context>
    <name>AVDownloaderPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>AVEnhancerListItemWidget</name>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>轉換失敗，請聯絡我們 &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>增強設定</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>增強</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>轉換失敗，請透過電子郵件聯絡我們</translation>
    </message>
</context>
<context>
    <name>AVEnhancerPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清除清單</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>輸出格式:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>儲存位置:</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部轉換</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>音訊增強器</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>變更資料夾</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>全部匯出</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>與原始檔相同</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>確定要取消轉換嗎？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>確定要刪除清單嗎？</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>此資料夾中沒有支援的音訊或影片。</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>無法開啟此檔案。</translation>
    </message>
    <message>
        <source>No audio or video could be read from the file.</source>
        <translation>無法從此檔案讀取音訊或影片。</translation>
    </message>
    <message>
        <source>The file has no video.</source>
        <translation>此檔案沒有影片。</translation>
    </message>
    <message>
        <source>The file has no duration.</source>
        <translation>此檔案沒有時長。</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>剪切影片</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清除清單</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>輸出格式:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>儲存位置:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>變更資料夾</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部開始</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>合併器</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>全部合併</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>確定要取消合併嗎？</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>合併失敗，請透過電子郵件聯絡我們 </translation>
    </message>
    <message>
        <source>merged</source>
        <translation>合併</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清除清單</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>輸出格式:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>儲存位置:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>變更資料夾</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部轉換</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>剪切器</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>正在剪切</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>剪切影片</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>剪切音訊</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新日期: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>檢查更新 &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>正在載入檔案...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>正在新增檔案:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Add File failed</source>
        <translation>新增檔案失敗</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>檔案已損毀或格式不受支援，請新增其他檔案。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>格式不受支援或檔案無效。</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支援此格式。</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>無效的檔案。</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ 新增資料夾</translation>
    </message>
</context>
<context>
    <name>AddFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>正在計算 %1 中的檔案數</translation>
    </message>
    <message>
        <source>The file took too long to read</source>
        <translation>讀取檔案用時過長</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
</context>
<context>
    <name>AddFileRunner</name>
    <message>
        <source>Add file</source>
        <translation>新增檔案</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>將檔案拖放到這裡</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 新增檔案</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>新增至轉換器</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>新增至壓縮器</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>新增至剪切器</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>新增至合併器</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> 分析音訊響度並自動平衡音量。</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> 這些設定將套用至清單中的所有檔案。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>The noise could not be removed from this file.</source>
        <translation>無法去除此檔案中的雜訊。</translation>
    </message>
    <message>
        <source>The volume of this file could not be balanced.</source>
        <translation>無法平衡此檔案的音量。</translation>
    </message>
    <message>
        <source>This file could not be prepared for playback.</source>
        <translation>無法準備播放此檔案。</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> 分析音訊響度並自動平衡音量。</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> 這些設定將套用至清單中的所有檔案。</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source>This file cannot be loaded.</source>
        <translation>無法載入此檔案。</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>The folder could not be opened, because no program to open it was found:
%1</source>
        <translation>無法開啟此資料夾，因為找不到可以開啟它的程式：
%1</translation>
    </message>
    <message>
        <source>The file could not be opened, because no program to open it was found:
%1</source>
        <translation>無法開啟此檔案，因為找不到可以開啟它的程式：
%1</translation>
    </message>
    <message>
        <source>No e-mail program was found. Please write to %1.</source>
        <translation>找不到電子郵件程式。請寄信至 %1。</translation>
    </message>
    <message>
        <source>The web page could not be opened, because no web browser was found:
%1</source>
        <translation>無法開啟此網頁，因為找不到網頁瀏覽器：
%1</translation>
    </message>
</context>
<context>
    <name>DockReopenListener</name>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Download MP4/MP3</source>
        <translation>下載 MP4/MP3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link of audio or video.</source>
        <translation>第 1 步：複製音訊或影片的連結。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Step 2: Click &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Paste Link &lt;/span&gt; to download from website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;第 2 步：按一下&lt;span style=&quot; font-weight:bold;&quot;&gt;+ 貼上連結 &lt;/span&gt;即可從網站下載。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>File download completed.</source>
        <translation>檔案下載完成。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>按一下查看 &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>DownloadedListItemWidget</source>
        <translation>DownloadedListItemWidget</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>新增至其他清單</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Downloaded Menu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>找不到符合的項目：&quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>項目:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>尋找本機檔案</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>找不到符合的項目：&quot;</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>檔案已刪除！</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>同時刪除已下載的檔案</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>+ Paste Link</source>
        <translation>+ 貼上連結</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>One-Click Download</source>
        <translation>一鍵下載</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>檔案下載完成。</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>工作已加入下載佇列。</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>結束下載</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;回報&lt;/u&gt; &gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排隊等候中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>正在轉換音樂</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>正在合併影片</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>正在儲存 ...</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Downloading Menu</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>結束下載</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>清除所有工作</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>File Location:</source>
        <translation>儲存位置:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部開始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暫停</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>變更資料夾</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排隊等候中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在轉換音樂 ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合併影片 ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>確定要刪除清單嗎？</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>正在儲存 ...</translation>
    </message>
</context>
<context>
    <name>ExportResultCheck</name>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>結果中沒有聲音；檔案可能太短。</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>結果比檔案短（%1 秒/%2 秒）。</translation>
    </message>
</context>
<context>
    <name>FilingOutcome</name>
    <message>
        <source>Saved as %1, but not recorded in the Finished list.</source>
        <translation>已儲存為 %1，但未記錄到「已完成」清單中。</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is kept as %1.</source>
        <translation>無法儲存到輸出資料夾。結果已保留為 %1。</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is left as %1.</source>
        <translation>無法儲存到輸出資料夾。結果仍位於 %1。</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder.</source>
        <translation>無法儲存到輸出資料夾。</translation>
    </message>
</context>
<context>
    <name>EnhancerFailure</name>
    <message>
        <source>No space left &gt;</source>
        <translation>空間不足 &gt;</translation>
    </message>
    <message>
        <source>There is no space left in %1.</source>
        <translation>%1 中已沒有剩餘空間。</translation>
    </message>
    <message>
        <source>No sound &gt;</source>
        <translation>沒有聲音 &gt;</translation>
    </message>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>結果中沒有聲音，檔案可能太短。</translation>
    </message>
    <message>
        <source>File not found &gt;</source>
        <translation>找不到檔案 &gt;</translation>
    </message>
    <message>
        <source>The file is no longer there: %1</source>
        <translation>檔案已不存在：%1</translation>
    </message>
    <message>
        <source>File cannot be read &gt;</source>
        <translation>無法讀取檔案 &gt;</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>無法讀取檔案：%1</translation>
    </message>
    <message>
        <source>No sound track &gt;</source>
        <translation>沒有音軌 &gt;</translation>
    </message>
    <message>
        <source>The file has no sound track.</source>
        <translation>該檔案沒有音軌。</translation>
    </message>
    <message>
        <source>Tool did not start &gt;</source>
        <translation>工具未能啟動 &gt;</translation>
    </message>
    <message>
        <source>ffmpeg, which the enhancer needs, could not be started.</source>
        <translation>無法啟動增強功能所需的 ffmpeg。</translation>
    </message>
    <message>
        <source>Stopped from outside &gt;</source>
        <translation>被外部停止 &gt;</translation>
    </message>
    <message>
        <source>The work was stopped by another program.</source>
        <translation>處理被另一個程式停止了。</translation>
    </message>
    <message>
        <source>File changed &gt;</source>
        <translation>檔案已變更 &gt;</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>檔案在讀取時發生了變化。</translation>
    </message>
    <message>
        <source>Result too short &gt;</source>
        <translation>結果太短 &gt;</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>結果比檔案短（%2 秒中的 %1 秒）。</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>新增至其他清單</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>找不到符合的項目：&quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>項目:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>尋找本機檔案</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>找不到符合的項目：&quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>啟用硬體加速</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>啟用極速轉換</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>轉換器</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>在 300 多種格式之間輕鬆快速地轉換影片/音訊。</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>立即開始</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>壓縮器</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>在保持原始品質的同時壓縮影片/音訊檔案大小。</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>下載器</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>從 YouTube 等 1000 多個網站快速下載高品質影片/音訊。</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>影片工具</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>圖片工具</translation>
    </message>
</context>
<context>
    <name>HomePageBtn</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>HomePageBtn_2</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>HomePageBtn_3</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ImageConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>轉換失敗，請聯絡我們 &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>輸出格式</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清除清單</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>輸出格式:</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>儲存位置:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>變更資料夾</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部轉換</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在轉換</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>圖片轉換器</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>此資料夾中沒有支援的圖片。</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>確定要取消轉換嗎？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>確定要刪除清單嗎？</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>無法開啟此檔案。</translation>
    </message>
    <message>
        <source>No picture could be read from the file.</source>
        <translation>無法從此檔案讀取圖片。</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ 新增自訂設定</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>JobRowForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>轉換失敗，請聯絡我們 &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>剪切影片</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>輸出格式</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
</context>
<context>
    <name>LoadingButton</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>轉換器</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>下載器</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>壓縮器</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>剪切器</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>合併器</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>圖片轉換器</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>影片轉 GIF</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>音訊增強器</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>關於我們</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>結束後轉換將被取消。確定要結束嗎？</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
    <message>
        <source>99+</source>
        <translation>99+</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>網路影片</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ 新增自訂設定</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>與原始檔相同</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>中等品質</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>低品質</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>無損品質</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>批次下載</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>在此貼上影片網址（每行一個）。</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>網址無效，請複製類似以下的網址：</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>下載字幕（如有）</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>儲存位置</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>No valid URL detected. </source>
        <translation>未偵測到有效網址。 </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;Paste Link&quot; to paste.</source>
        <translation>複製音樂或影片連結，然後按一下&quot;貼上連結&quot;進行貼上。</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>無法啟動播放器。</translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation>無法播放此檔案。</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消靜音</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>與原始檔相同</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>無法寫入檔案 %1
您可能沒有權限。
請換一個資料夾再試。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始格式</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>您貼上的連結需要登入才能下載。（本應用程式不支援下載，如需下載此影片，請使用其他應用程式）</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>此影片屬於某個播放清單。要下載整個播放清單還是僅下載此影片？</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>僅此影片</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放清單</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>如果下載失敗，請向我們回報問題。 </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>回報將傳送給支援團隊</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>請詳細描述問題（最多 1,000 個字元）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>請輸入您的問題（選填）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>請留下您的聯絡電子郵件地址</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>輸入您的電子郵件（必填）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送出</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>電子郵件不能為空。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>網路錯誤，請再試一次。</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>感謝您的意見回饋。</translation>
    </message>
</context>
<context>
    <name>RowAudioSettings</name>
    <message>
        <source>No Audio</source>
        <translation>無音訊</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>音訊設定</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Enable One-Click Download</source>
        <translation>啟用一鍵下載</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Videos will be downloaded in the nearest matching quality if your desired quality isn&apos;t available</source>
        <translation>如果沒有所需的品質，將以最接近的品質下載影片</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>下載字幕（如有）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>StartupServices</name>
    <message>
        <source>Your settings and the list of finished files could not be read, because the file that keeps them is damaged. A new one has been made, so your settings are back to their defaults.

The damaged file is kept as %1.</source>
        <translation>無法讀取您的設定和已完成檔案清單，因為儲存它們的檔案已損毀。已建立新的檔案，因此您的設定已恢復為預設值。

損毀的檔案已保留為 %1。</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>確定要刪除所選項目嗎？</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>同時刪除轉換後的檔案</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>StdUpgradeManager</name>
    <message>
        <source>You are using the latest version of %1 (%2).</source>
        <translation>您正在使用最新版本的 %1 (%2)。</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and checked. %2 now quits and shows the installer in its folder, so that you can install it.</source>
        <translation>已下載並驗證版本 %1。%2 將結束並在資料夾中顯示安裝程式，以便您進行安裝。</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用者資訊&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;說明與支援&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;選單&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;最小化&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;最大化&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;關閉&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
</context>
<context>
    <name>OutputFormatBar</name>
    <message>
        <source>Output Format:</source>
        <translation>輸出格式:</translation>
    </message>
</context>
<context>
    <name>ToolPageFrame</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清除清單</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>儲存位置:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部開始</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>變更資料夾</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>確定要取消轉換嗎？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>此資料夾中沒有支援的音訊或影片。</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>確定要刪除清單嗎？</translation>
    </message>
</context>
<context>
    <name>UpgradeCheckingDialog</name>
    <message>
        <source>Checking for updates…</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>What&apos;s new</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>版本 %1，發佈於 %2</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>An update is required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>This version of %1 can no longer be used. Update %1 now, or quit?</source>
        <translation>此版本的 %1 已無法繼續使用。立即更新 %1，還是結束？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Would you like to download and install it now?</source>
        <translation>是否立即下載並安裝？</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
</context>
<context>
    <name>UpgradeDownloadDialog</name>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在連線…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>正在驗證下載…</translation>
    </message>
</context>
<context>
    <name>UpgradeFailedDialog</name>
    <message>
        <source>Open Download Page</source>
        <translation>開啟下載頁面</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>無法檢查更新</translation>
    </message>
    <message>
        <source>The update server could not be reached or gave no usable answer. Please check your network connection and try again later.</source>
        <translation>無法連線至更新伺服器，或伺服器未傳回有效回應。請檢查網路連線，稍後再試。</translation>
    </message>
    <message>
        <source>Unsafe update address</source>
        <translation>不安全的更新位址</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address, so %1 did not connect to it. You can get the latest version from the download page.</source>
        <translation>更新位址不是安全的 (https) 位址，因此 %1 未連線。您可以從下載頁面取得最新版本。</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Version %1 is available, but the update server gives no checksum to verify its installer, so it is not downloaded here. Please get it from the download page.</source>
        <translation>版本 %1 已發佈，但更新伺服器未提供用於驗證安裝程式的總和檢查碼，因此不在此處下載。請從下載頁面取得。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Version %1 could not be downloaded. Please check your network connection and try again, or get it from the download page.</source>
        <translation>無法下載版本 %1。請檢查網路連線後再試，或從下載頁面取得。</translation>
    </message>
    <message>
        <source>Download damaged</source>
        <translation>下載的檔案已損毀</translation>
    </message>
    <message>
        <source>The downloaded installer of version %1 did not pass the integrity check and was deleted. Please try again, or get it from the download page.</source>
        <translation>下載的版本 %1 安裝程式未通過完整性驗證，已被刪除。請再試一次，或從下載頁面取得。</translation>
    </message>
    <message>
        <source>%1 quits when you close this message.</source>
        <translation>關閉此訊息後 %1 將結束。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Trim Video</source>
        <translation>剪切影片</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>結束時間:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長:</translation>
    </message>
    <message>
        <source>Crop size:</source>
        <translation>裁剪尺寸:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>GIF size:</source>
        <translation>GIF 尺寸:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>轉換失敗，請聯絡我們 &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>剪切影片</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>轉換為 GIF</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>轉換為 GIF</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>轉換失敗，請透過電子郵件聯絡我們</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清除清單</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>儲存位置:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>變更資料夾</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部轉換</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>影片轉 GIF</translation>
    </message>
</context>
<context>
    <name>audio_enhancer_setting</name>
    <message>
        <source>audio_trimmer_page</source>
        <translation>audio_trimmer_page</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>增強後</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>增強模式</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – 針對歌曲和器樂最佳化。</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>人聲</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – 針對說話和語音錄音最佳化。</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>音訊增強</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>自動音量</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>套用至整個清單</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>audio_export_all_settingClass</name>
    <message>
        <source>audio_export_all_setting</source>
        <translation>audio_export_all_setting</translation>
    </message>
    <message>
        <source>Audio Enhancer Setting</source>
        <translation>音訊增強設定</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>增強模式</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – 針對歌曲和器樂最佳化。</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>人聲</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – 針對說話和語音錄音最佳化。</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>音訊增強</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>自動音量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>音訊設定</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>編解碼器:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>取樣率:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>聲道:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>套用至整個清單</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>Trim Audio</source>
        <translation>剪切音訊</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>剪切時長</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>設為目前時間</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>結束:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>淡入</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>淡出</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>倒放音訊</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
</TS>
