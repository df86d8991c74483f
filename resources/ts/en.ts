<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>Select file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Speed Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AVDownloaderPage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AVEnhancerListItemWidget</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AVEnhancerPage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio or video could be read from the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no duration.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>merged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file took too long to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddFileRunner</name>
    <message>
        <source>Add file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The noise could not be removed from this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The volume of this file could not be balanced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file could not be prepared for playback.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source>This file cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>The folder could not be opened, because no program to open it was found:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened, because no program to open it was found:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No e-mail program was found. Please write to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web page could not be opened, because no web browser was found:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DockReopenListener</name>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download MP4/MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Copy the link of audio or video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Step 2: Click &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Paste Link &lt;/span&gt; to download from website.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>File download completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>DownloadedListItemWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>+ Paste Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-Click Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportResultCheck</name>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilingOutcome</name>
    <message>
        <source>Saved as %1, but not recorded in the Finished list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is left as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not be saved in the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnhancerFailure</name>
    <message>
        <source>No space left &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no space left in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no longer there: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File cannot be read &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound track &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no sound track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool did not start &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg, which the enhancer needs, could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped from outside &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The work was stopped by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File changed &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result too short &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePageBtn</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePageBtn_2</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePageBtn_3</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture could be read from the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobRowForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingButton</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99+</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>No valid URL detected. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;Paste Link&quot; to paste.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowAudioSettings</name>
    <message>
        <source>No Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable One-Click Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos will be downloaded in the nearest matching quality if your desired quality isn&apos;t available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupServices</name>
    <message>
        <source>Your settings and the list of finished files could not be read, because the file that keeps them is damaged. A new one has been made, so your settings are back to their defaults.

The damaged file is kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StdUpgradeManager</name>
    <message>
        <source>You are using the latest version of %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and checked. %2 now quits and shows the installer in its folder, so that you can install it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFormatBar</name>
    <message>
        <source>Output Format:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolPageFrame</name>
    <message>
        <source>+ Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeCheckingDialog</name>
    <message>
        <source>Checking for updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>What&apos;s new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of %1 can no longer be used. Update %1 now, or quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to download and install it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeDownloadDialog</name>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeFailedDialog</name>
    <message>
        <source>Open Download Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server could not be reached or gave no usable answer. Please check your network connection and try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsafe update address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address, so %1 did not connect to it. You can get the latest version from the download page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is available, but the update server gives no checksum to verify its installer, so it is not downloaded here. Please get it from the download page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 could not be downloaded. Please check your network connection and try again, or get it from the download page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded installer of version %1 did not pass the integrity check and was deleted. Please try again, or get it from the download page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 quits when you close this message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Trim Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>audio_enhancer_setting</name>
    <message>
        <source>audio_trimmer_page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>audio_export_all_settingClass</name>
    <message>
        <source>audio_export_all_setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Enhancer Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>Trim Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
