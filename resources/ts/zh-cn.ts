<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>压缩设置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>文件大小: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>质量:</translation>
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
        <translation>预览</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>应用到整个列表</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>列表中的所有文件都将应用刚才的设置。</translation>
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
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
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
        <translation>压缩失败，请联系我们 &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email</source>
        <translation>压缩失败，请通过电子邮件联系我们</translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 添加文件</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>文件大小:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存位置:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>全部压缩</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>压缩器</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>正在压缩</translation>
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
        <translation>转换失败，请通过电子邮件联系我们</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>Select file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 添加文件</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>High-Speed Conversion</source>
        <translation>高速转换</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>输出格式:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存位置:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部转换</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>转换器</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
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
        <translation>打开</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>转换失败，请联系我们 &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>增强设置</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>增强</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>转换失败，请通过电子邮件联系我们</translation>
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
        <translation>+ 添加文件</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>输出格式:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存位置:</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部转换</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>音频增强器</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>全部导出</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>与源文件相同</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>确定要取消转换吗？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>确定要删除列表吗？</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>此文件夹中没有支持的音频或视频。</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>无法打开该文件。</translation>
    </message>
    <message>
        <source>No audio or video could be read from the file.</source>
        <translation>无法从该文件读取音频或视频。</translation>
    </message>
    <message>
        <source>The file has no video.</source>
        <translation>该文件没有视频。</translation>
    </message>
    <message>
        <source>The file has no duration.</source>
        <translation>该文件没有时长。</translation>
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
        <translation>删除</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>剪切视频</translation>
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
        <translation>+ 添加文件</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>输出格式:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存位置:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部开始</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>合并器</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>全部合并</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>确定要取消合并吗？</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>合并失败，请通过电子邮件联系我们 </translation>
    </message>
    <message>
        <source>merged</source>
        <translation>合并</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 添加文件</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>输出格式:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存位置:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部转换</translation>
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
        <translation>剪切视频</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>剪切音频</translation>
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
        <translation>检查更新 &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>正在加载文件...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>正在添加文件:</translation>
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
        <translation>对话框</translation>
    </message>
    <message>
        <source>Add File failed</source>
        <translation>添加文件失败</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>文件已损坏或格式不受支持，请添加其他文件。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>格式不受支持或文件无效。</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>不支持此格式。</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>无效的文件。</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 添加文件</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ 添加文件夹</translation>
    </message>
</context>
<context>
    <name>AddFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>正在统计 %1 中的文件数</translation>
    </message>
    <message>
        <source>The file took too long to read</source>
        <translation>读取文件用时过长</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
</context>
<context>
    <name>AddFileRunner</name>
    <message>
        <source>Add file</source>
        <translation>添加文件</translation>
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
        <translation>将文件拖放到此处</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 添加文件</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>添加到转换器</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>添加到压缩器</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>添加到剪切器</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>添加到合并器</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> 分析音频响度并自动平衡音量。</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> 这些设置将应用到列表中的所有文件。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The noise could not be removed from this file.</source>
        <translation>无法去除此文件中的噪音。</translation>
    </message>
    <message>
        <source>The volume of this file could not be balanced.</source>
        <translation>无法平衡此文件的音量。</translation>
    </message>
    <message>
        <source>This file could not be prepared for playback.</source>
        <translation>无法准备播放此文件。</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> 分析音频响度并自动平衡音量。</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> 这些设置将应用到列表中的所有文件。</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source>This file cannot be loaded.</source>
        <translation>无法加载此文件。</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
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
        <translation>对话框</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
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
        <translation>无法打开该文件夹，因为找不到可以打开它的程序：
%1</translation>
    </message>
    <message>
        <source>The file could not be opened, because no program to open it was found:
%1</source>
        <translation>无法打开该文件，因为找不到可以打开它的程序：
%1</translation>
    </message>
    <message>
        <source>No e-mail program was found. Please write to %1.</source>
        <translation>未找到电子邮件程序。请发送邮件至 %1。</translation>
    </message>
    <message>
        <source>The web page could not be opened, because no web browser was found:
%1</source>
        <translation>无法打开该网页，因为找不到网页浏览器：
%1</translation>
    </message>
</context>
<context>
    <name>DockReopenListener</name>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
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
        <translation>下载 MP4/MP3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link of audio or video.</source>
        <translation>第 1 步：复制音频或视频的链接。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Step 2: Click &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Paste Link &lt;/span&gt; to download from website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;第 2 步：点击&lt;span style=&quot; font-weight:bold;&quot;&gt;+ 粘贴链接 &lt;/span&gt;即可从网站下载。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>File download completed.</source>
        <translation>文件下载完成。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>点击查看 &gt;</translation>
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
        <translation>重命名</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>添加到其他列表</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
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
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>未找到匹配项：&quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>项目:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>查找本地文件</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>未找到匹配项：&quot;</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>文件已删除！</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>同时删除已下载的文件</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>+ Paste Link</source>
        <translation>+ 粘贴链接</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>One-Click Download</source>
        <translation>一键下载</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>文件下载完成。</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>任务已添加到下载队列。</translation>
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
        <translation>下载</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>结束下载</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;报告&lt;/u&gt; &gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排队等待中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>正在转换音乐</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>正在合并视频</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>正在保存 ...</translation>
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
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>清空所有任务</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>File Location:</source>
        <translation>保存位置:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部开始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排队等待中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在转换音乐 ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合并视频 ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>确定要删除列表吗？</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>正在保存 ...</translation>
    </message>
</context>
<context>
    <name>ExportResultCheck</name>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>结果中没有声音；文件可能太短。</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>结果比文件短（%1 秒/%2 秒）。</translation>
    </message>
</context>
<context>
    <name>FilingOutcome</name>
    <message>
        <source>Saved as %1, but not recorded in the Finished list.</source>
        <translation>已保存为 %1，但未记录到“已完成”列表中。</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is kept as %1.</source>
        <translation>无法保存到输出文件夹。结果已保留为 %1。</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is left as %1.</source>
        <translation>无法保存到输出文件夹。结果仍位于 %1。</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder.</source>
        <translation>无法保存到输出文件夹。</translation>
    </message>
</context>
<context>
    <name>EnhancerFailure</name>
    <message>
        <source>No space left &gt;</source>
        <translation>空间不足 &gt;</translation>
    </message>
    <message>
        <source>There is no space left in %1.</source>
        <translation>%1 中已没有剩余空间。</translation>
    </message>
    <message>
        <source>No sound &gt;</source>
        <translation>没有声音 &gt;</translation>
    </message>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>结果中没有声音，文件可能太短。</translation>
    </message>
    <message>
        <source>File not found &gt;</source>
        <translation>找不到文件 &gt;</translation>
    </message>
    <message>
        <source>The file is no longer there: %1</source>
        <translation>文件已不存在：%1</translation>
    </message>
    <message>
        <source>File cannot be read &gt;</source>
        <translation>无法读取文件 &gt;</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>No sound track &gt;</source>
        <translation>没有音轨 &gt;</translation>
    </message>
    <message>
        <source>The file has no sound track.</source>
        <translation>该文件没有音轨。</translation>
    </message>
    <message>
        <source>Tool did not start &gt;</source>
        <translation>工具未能启动 &gt;</translation>
    </message>
    <message>
        <source>ffmpeg, which the enhancer needs, could not be started.</source>
        <translation>无法启动增强功能所需的 ffmpeg。</translation>
    </message>
    <message>
        <source>Stopped from outside &gt;</source>
        <translation>被外部停止 &gt;</translation>
    </message>
    <message>
        <source>The work was stopped by another program.</source>
        <translation>处理被另一个程序停止了。</translation>
    </message>
    <message>
        <source>File changed &gt;</source>
        <translation>文件已更改 &gt;</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>文件在读取时发生了变化。</translation>
    </message>
    <message>
        <source>Result too short &gt;</source>
        <translation>结果太短 &gt;</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>结果比文件短（%2 秒中的 %1 秒）。</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>添加到其他列表</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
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
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>未找到匹配项：&quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>项目:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>查找本地文件</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>未找到匹配项：&quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>启用硬件加速</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>启用极速转换</translation>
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
        <translation>转换器</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>在 300 多种格式之间轻松快速地转换视频/音频。</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>立即开始</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>压缩器</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>在保持原始质量的同时压缩视频/音频文件大小。</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>下载器</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>从 YouTube 等 1000 多个网站快速下载高质量视频/音频。</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>视频工具</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>图片工具</translation>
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
        <translation>文件名</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>转换失败，请联系我们 &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>输出格式</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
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
        <translation>+ 添加文件</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>输出格式:</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存位置:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部转换</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>图片转换器</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>此文件夹中没有支持的图片。</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>确定要取消转换吗？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>确定要删除列表吗？</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>无法打开该文件。</translation>
    </message>
    <message>
        <source>No picture could be read from the file.</source>
        <translation>无法从该文件读取图片。</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ 添加自定义设置</translation>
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
        <translation>重命名</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>转换失败，请联系我们 &gt;</translation>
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
        <translation>剪切视频</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>输出格式</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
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
        <translation>加载中</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>转换器</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>下载器</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>压缩器</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>剪切器</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>合并器</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>图片转换器</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>视频转 GIF</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>音频增强器</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>退出后转换将被取消。确定要退出吗？</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>网络视频</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ 添加自定义设置</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>与源文件相同</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>中等质量</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>低质量</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>无损质量</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>批量下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>在此粘贴视频网址（每行一个）。</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>网址无效，请复制类似以下的网址：</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>下载字幕（如有）</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>保存位置</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>No valid URL detected. </source>
        <translation>未检测到有效网址。 </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;Paste Link&quot; to paste.</source>
        <translation>复制音乐或视频链接，然后点击&quot;粘贴链接&quot;进行粘贴。</translation>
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
        <translation>静音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>无法启动播放器。</translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation>无法播放此文件。</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>与源文件相同</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>无法写入文件 %1
您可能没有权限。
请换一个文件夹再试。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原格式</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>您粘贴的链接需要登录才能下载。（本应用不支持下载，如需下载此视频，请使用其他应用）</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>此视频属于某个播放列表。要下载整个播放列表还是仅下载此视频？</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>仅此视频</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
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
        <translation>报告问题</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>如果下载失败，请向我们报告问题。 </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>报告将发送给支持团队</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>请详细描述问题（最多 1,000 个字符）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>请输入您的问题（选填）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>请留下您的联系邮箱</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>输入您的邮箱（必填）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>邮箱不能为空。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>网络错误，请重试。</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>感谢您的反馈。</translation>
    </message>
</context>
<context>
    <name>RowAudioSettings</name>
    <message>
        <source>No Audio</source>
        <translation>无音频</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>音频设置</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Enable One-Click Download</source>
        <translation>启用一键下载</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Videos will be downloaded in the nearest matching quality if your desired quality isn&apos;t available</source>
        <translation>如果没有所需的质量，将以最接近的质量下载视频</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>下载字幕（如有）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>StartupServices</name>
    <message>
        <source>Your settings and the list of finished files could not be read, because the file that keeps them is damaged. A new one has been made, so your settings are back to their defaults.

The damaged file is kept as %1.</source>
        <translation>无法读取您的设置和已完成文件列表，因为保存它们的文件已损坏。已新建一个文件，因此您的设置已恢复为默认值。

损坏的文件已保留为 %1。</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>确定要删除所选项目吗？</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>同时删除转换后的文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>已下载并校验版本 %1。%2 将退出并在文件夹中显示安装程序，以便您进行安装。</translation>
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
        <translation>登录</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;用户信息&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;帮助与支持&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;菜单&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;关闭&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>OutputFormatBar</name>
    <message>
        <source>Output Format:</source>
        <translation>输出格式:</translation>
    </message>
</context>
<context>
    <name>ToolPageFrame</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 添加文件</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存位置:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部开始</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>确定要取消转换吗？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>此文件夹中没有支持的音频或视频。</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>确定要删除列表吗？</translation>
    </message>
</context>
<context>
    <name>UpgradeCheckingDialog</name>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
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
        <translation>版本 %1，发布于 %2</translation>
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
        <translation>此版本的 %1 已无法继续使用。立即更新 %1，还是退出？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Would you like to download and install it now?</source>
        <translation>是否立即下载并安装？</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>UpgradeDownloadDialog</name>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>正在校验下载…</translation>
    </message>
</context>
<context>
    <name>UpgradeFailedDialog</name>
    <message>
        <source>Open Download Page</source>
        <translation>打开下载页面</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>无法检查更新</translation>
    </message>
    <message>
        <source>The update server could not be reached or gave no usable answer. Please check your network connection and try again later.</source>
        <translation>无法连接更新服务器，或服务器未返回有效响应。请检查网络连接，稍后再试。</translation>
    </message>
    <message>
        <source>Unsafe update address</source>
        <translation>不安全的更新地址</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address, so %1 did not connect to it. You can get the latest version from the download page.</source>
        <translation>更新地址不是安全的 (https) 地址，因此 %1 未连接。您可以从下载页面获取最新版本。</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Version %1 is available, but the update server gives no checksum to verify its installer, so it is not downloaded here. Please get it from the download page.</source>
        <translation>版本 %1 已发布，但更新服务器未提供用于校验安装程序的校验和，因此不在此处下载。请从下载页面获取。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Version %1 could not be downloaded. Please check your network connection and try again, or get it from the download page.</source>
        <translation>无法下载版本 %1。请检查网络连接后重试，或从下载页面获取。</translation>
    </message>
    <message>
        <source>Download damaged</source>
        <translation>下载的文件已损坏</translation>
    </message>
    <message>
        <source>The downloaded installer of version %1 did not pass the integrity check and was deleted. Please try again, or get it from the download page.</source>
        <translation>下载的版本 %1 安装程序未通过完整性校验，已被删除。请重试，或从下载页面获取。</translation>
    </message>
    <message>
        <source>%1 quits when you close this message.</source>
        <translation>关闭此消息后 %1 将退出。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Trim Video</source>
        <translation>剪切视频</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>开始时间:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>结束时间:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长:</translation>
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
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>转换失败，请联系我们 &gt;</translation>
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
        <translation>剪切视频</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>转换为 GIF</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>转换为 GIF</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>转换失败，请通过电子邮件联系我们</translation>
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
        <translation>+ 添加文件</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存位置:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部转换</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>视频转 GIF</translation>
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
        <translation>增强后</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>增强模式</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – 针对歌曲和器乐优化。</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>人声</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – 针对讲话和语音录音优化。</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>音频增强</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>自动音量</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>应用到整个列表</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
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
        <translation>音频增强设置</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>增强模式</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – 针对歌曲和器乐优化。</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>人声</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – 针对讲话和语音录音优化。</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>音频增强</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>自动音量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>编解码器:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>采样率:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>声道:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>应用到整个列表</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>Trim Audio</source>
        <translation>剪切音频</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>剪切时长</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>设为当前时间</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束:</translation>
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
        <translation>倒放音频</translation>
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
        <translation>保存</translation>
    </message>
</context>
</TS>
