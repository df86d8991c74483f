<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>圧縮設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>ファイルサイズ: </translation>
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
        <translation>形式:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>リスト全体に適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>リスト内のすべてのファイルに、今設定した内容が適用されます。</translation>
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
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>圧縮に失敗しました。お問い合わせ &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email</source>
        <translation>圧縮に失敗しました。メールでお問い合わせください</translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>ファイルサイズ:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>すべて圧縮</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>圧縮ツール</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>圧縮中</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>変換に失敗しました。メールでお問い合わせください</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>Select file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>High-Speed Conversion</source>
        <translation>高速変換</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>すべて変換</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>変換ツール</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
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
        <translation>開く</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>変換に失敗しました。お問い合わせ &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>補正設定</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>変換に失敗しました。メールでお問い合わせください</translation>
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
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>すべて変換</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>音声補正</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>すべて書き出し</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>すべてキャンセル</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>元と同じ</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>変換をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>リストを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>このフォルダーには対応している音声・動画がありません。</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>No audio or video could be read from the file.</source>
        <translation>ファイルから音声も動画も読み取れませんでした。</translation>
    </message>
    <message>
        <source>The file has no video.</source>
        <translation>ファイルに動画がありません。</translation>
    </message>
    <message>
        <source>The file has no duration.</source>
        <translation>ファイルに再生時間がありません。</translation>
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
        <translation>削除</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>動画をトリミング</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>すべて開始</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>結合ツール</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>すべて結合</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>結合をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>結合に失敗しました。メールでお問い合わせください </translation>
    </message>
    <message>
        <source>merged</source>
        <translation>結合</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>すべて変換</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>トリミング中</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>動画をトリミング</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>音声をトリミング</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新日: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>アップデートを確認 &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>ファイルを読み込んでいます...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>追加中のファイル:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Add File failed</source>
        <translation>ファイルを追加できませんでした</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>ファイルが破損しているか、形式に対応していません。別のファイルを追加してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>形式に対応していないか、ファイルが無効です。</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>この形式には対応していません。</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>無効なファイルです。</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ フォルダーを追加</translation>
    </message>
</context>
<context>
    <name>AddFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>%1 のファイル数を数えています</translation>
    </message>
    <message>
        <source>The file took too long to read</source>
        <translation>ファイルの読み込みに時間がかかりすぎました</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
</context>
<context>
    <name>AddFileRunner</name>
    <message>
        <source>Add file</source>
        <translation>ファイルの追加</translation>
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
        <translation>ここにファイルをドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ ファイルを追加</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>変換ツールに追加</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>圧縮ツールに追加</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>トリミングに追加</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>結合ツールに追加</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> 音声のラウドネスを分析し、音量を自動で調整します。</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> この設定はリスト内のすべてのファイルに適用されます。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The noise could not be removed from this file.</source>
        <translation>このファイルのノイズを除去できませんでした。</translation>
    </message>
    <message>
        <source>The volume of this file could not be balanced.</source>
        <translation>このファイルの音量を調整できませんでした。</translation>
    </message>
    <message>
        <source>This file could not be prepared for playback.</source>
        <translation>このファイルの再生準備ができませんでした。</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> 音声のラウドネスを分析し、音量を自動で調整します。</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> この設定はリスト内のすべてのファイルに適用されます。</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source>This file cannot be loaded.</source>
        <translation>このファイルを読み込めません。</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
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
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>The folder could not be opened, because no program to open it was found:
%1</source>
        <translation>フォルダーを開くプログラムが見つからないため、フォルダーを開けませんでした:
%1</translation>
    </message>
    <message>
        <source>The file could not be opened, because no program to open it was found:
%1</source>
        <translation>ファイルを開くプログラムが見つからないため、ファイルを開けませんでした:
%1</translation>
    </message>
    <message>
        <source>No e-mail program was found. Please write to %1.</source>
        <translation>メールプログラムが見つかりませんでした。%1 までご連絡ください。</translation>
    </message>
    <message>
        <source>The web page could not be opened, because no web browser was found:
%1</source>
        <translation>Web ブラウザーが見つからないため、Web ページを開けませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>DockReopenListener</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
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
        <translation>MP4/MP3 をダウンロード</translation>
    </message>
    <message>
        <source>Step 1: Copy the link of audio or video.</source>
        <translation>ステップ 1: 音声または動画のリンクをコピーします。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Step 2: Click &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Paste Link &lt;/span&gt; to download from website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ステップ 2: &lt;span style=&quot; font-weight:bold;&quot;&gt;+ リンクを貼り付け &lt;/span&gt;をクリックしてウェブサイトからダウンロードします。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>File download completed.</source>
        <translation>ダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>クリックして確認 &gt;</translation>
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
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>別のリストに追加</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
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
        <translation>再生</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>ブラウザーでリンクを開く</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>一致する項目が見つかりません: &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>項目:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>一致する項目が見つかりません: &quot;</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>ファイルを削除しました。</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>ダウンロードしたファイルも削除する</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>+ Paste Link</source>
        <translation>+ リンクを貼り付け</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>One-Click Download</source>
        <translation>ワンクリックダウンロード</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>ダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>タスクをダウンロードキューに追加しました。</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>ダウンロードを終了</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;報告&lt;/u&gt; &gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>音楽を変換中</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>動画を結合中</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>保存中 ...</translation>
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
        <translation>ダウンロードを終了</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>ブラウザーでリンクを開く</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>すべてのタスクをクリア</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>File Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>すべて開始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>音楽を変換中 ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>動画を結合中 ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>リストを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>保存中 ...</translation>
    </message>
</context>
<context>
    <name>ExportResultCheck</name>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>結果に音声が含まれていません。ファイルが短すぎる可能性があります。</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>結果がファイルより短くなっています（%2 秒中 %1 秒）。</translation>
    </message>
</context>
<context>
    <name>FilingOutcome</name>
    <message>
        <source>Saved as %1, but not recorded in the Finished list.</source>
        <translation>%1 として保存しましたが、「完了」リストには記録されていません。</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is kept as %1.</source>
        <translation>出力フォルダーに保存できませんでした。結果は %1 として保持されています。</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is left as %1.</source>
        <translation>出力フォルダーに保存できませんでした。結果は %1 に残っています。</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder.</source>
        <translation>出力フォルダーに保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>EnhancerFailure</name>
    <message>
        <source>No space left &gt;</source>
        <translation>空き容量がありません &gt;</translation>
    </message>
    <message>
        <source>There is no space left in %1.</source>
        <translation>%1 に空き容量がありません。</translation>
    </message>
    <message>
        <source>No sound &gt;</source>
        <translation>音声がありません &gt;</translation>
    </message>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>結果に音声が含まれていません。ファイルが短すぎる可能性があります。</translation>
    </message>
    <message>
        <source>File not found &gt;</source>
        <translation>ファイルが見つかりません &gt;</translation>
    </message>
    <message>
        <source>The file is no longer there: %1</source>
        <translation>ファイルがもうありません: %1</translation>
    </message>
    <message>
        <source>File cannot be read &gt;</source>
        <translation>ファイルを読めません &gt;</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>No sound track &gt;</source>
        <translation>音声トラックがありません &gt;</translation>
    </message>
    <message>
        <source>The file has no sound track.</source>
        <translation>このファイルには音声トラックがありません。</translation>
    </message>
    <message>
        <source>Tool did not start &gt;</source>
        <translation>ツールを起動できません &gt;</translation>
    </message>
    <message>
        <source>ffmpeg, which the enhancer needs, could not be started.</source>
        <translation>エンハンサーに必要な ffmpeg を起動できませんでした。</translation>
    </message>
    <message>
        <source>Stopped from outside &gt;</source>
        <translation>外部から停止されました &gt;</translation>
    </message>
    <message>
        <source>The work was stopped by another program.</source>
        <translation>処理が別のプログラムによって停止されました。</translation>
    </message>
    <message>
        <source>File changed &gt;</source>
        <translation>ファイルが変更されました &gt;</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>読み込み中にファイルが変更されました。</translation>
    </message>
    <message>
        <source>Result too short &gt;</source>
        <translation>結果が短すぎます &gt;</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>結果がファイルより短くなっています（%2 秒中 %1 秒）。</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>別のリストに追加</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>一致する項目が見つかりません: &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>項目:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>一致する項目が見つかりません: &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>ハードウェアアクセラレーションを有効にする</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>超高速変換を有効にする</translation>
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
        <translation>その他のツール</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>変換ツール</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>300 以上の形式の間で動画・音声をすばやく簡単に変換。</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>今すぐ開始</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>圧縮ツール</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>元の品質のまま動画・音声のサイズを圧縮。</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>ダウンローダー</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>YouTube など 1000 以上のサイトから高品質の動画・音声をすばやくダウンロード。</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>動画ツール</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>画像ツール</translation>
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
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>変換に失敗しました。お問い合わせ &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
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
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>すべて変換</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>画像変換</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>このフォルダーには対応している画像がありません。</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>すべてキャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>変換をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>リストを削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>No picture could be read from the file.</source>
        <translation>ファイルから画像を読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ カスタム設定を追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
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
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>変換に失敗しました。お問い合わせ &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>動画をトリミング</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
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
        <translation>読み込み中</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>変換ツール</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>ダウンローダー</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>圧縮ツール</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>結合ツール</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>画像変換</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>GIF作成</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>音声補正</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>終了すると変換処理はキャンセルされます。終了しますか？</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Web動画</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ カスタム設定を追加</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>元と同じ</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>中品質</translation>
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
        <translation>削除</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>ロスレス品質</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>一括ダウンロード</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>動画のURLをここに貼り付けてください（1行に1つ）。</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>無効なURLです。次のようなURLをコピーしてください:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>字幕があればダウンロード</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>No valid URL detected. </source>
        <translation>有効なURLが見つかりません。 </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;Paste Link&quot; to paste.</source>
        <translation>音楽または動画のリンクをコピーし、&quot;リンクを貼り付け&quot;をクリックして貼り付けてください。</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>プレーヤーを起動できませんでした。</translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation>このファイルは再生できません。</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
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
        <translation>元と同じ</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>ファイル %1 に書き込めません
権限がない可能性があります。
別のフォルダーでもう一度お試しください。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>元の形式</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>貼り付けたリンクはダウンロードにログインが必要です。（このアプリではダウンロードできません。この動画が必要な場合は、別のアプリをご利用ください）</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>この動画は再生リストの一部です。再生リスト全体をダウンロードしますか？それともこの動画のみですか？</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>この動画のみ</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>再生リスト</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>問題を報告</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>ダウンロードに失敗した場合は、問題をご報告ください。 </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>報告はサポートチームに送信されます</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>問題の詳細を記入してください（最大 1,000 文字）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>ご質問を入力してください（任意）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>連絡先のメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>メールアドレスを入力（必須）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>ネットワークエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>フィードバックをありがとうございます。</translation>
    </message>
</context>
<context>
    <name>RowAudioSettings</name>
    <message>
        <source>No Audio</source>
        <translation>音声なし</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>音声設定</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Enable One-Click Download</source>
        <translation>ワンクリックダウンロードを有効にする</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Videos will be downloaded in the nearest matching quality if your desired quality isn&apos;t available</source>
        <translation>希望の品質がない場合は、最も近い品質で動画をダウンロードします</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>字幕があればダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StartupServices</name>
    <message>
        <source>Your settings and the list of finished files could not be read, because the file that keeps them is damaged. A new one has been made, so your settings are back to their defaults.

The damaged file is kept as %1.</source>
        <translation>設定と完了したファイルの一覧を保存しているファイルが破損しているため、読み込めませんでした。新しいファイルを作成したため、設定は初期値に戻っています。

破損したファイルは %1 として保存されています。</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>選択した項目を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>変換したファイルも削除する</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>StdUpgradeManager</name>
    <message>
        <source>You are using the latest version of %1 (%2).</source>
        <translation>%1 は最新バージョン (%2) です。</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and checked. %2 now quits and shows the installer in its folder, so that you can install it.</source>
        <translation>バージョン %1 をダウンロードして確認しました。%2 は終了し、インストーラーのあるフォルダーを表示します。インストーラーからインストールしてください。</translation>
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
        <translation>ログイン</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ユーザー情報&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;ヘルプとサポート&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;メニュー&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;閉じる&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
    </message>
</context>
<context>
    <name>OutputFormatBar</name>
    <message>
        <source>Output Format:</source>
        <translation>出力形式:</translation>
    </message>
</context>
<context>
    <name>ToolPageFrame</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>すべて開始</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>すべてキャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>変換をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>このフォルダーには対応している音声・動画がありません。</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>リストを削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>UpgradeCheckingDialog</name>
    <message>
        <source>Checking for updates…</source>
        <translation>アップデートを確認しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>What&apos;s new</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>バージョン %1（%2 リリース）</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>An update is required</source>
        <translation>アップデートが必要です</translation>
    </message>
    <message>
        <source>This version of %1 can no longer be used. Update %1 now, or quit?</source>
        <translation>このバージョンの %1 は使用できなくなりました。今すぐ %1 を更新しますか？それとも終了しますか？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Would you like to download and install it now?</source>
        <translation>今すぐダウンロードしてインストールしますか？</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>UpgradeDownloadDialog</name>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>アップデートをダウンロードしています</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>接続しています…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>ダウンロードを確認しています…</translation>
    </message>
</context>
<context>
    <name>UpgradeFailedDialog</name>
    <message>
        <source>Open Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message>
        <source>The update server could not be reached or gave no usable answer. Please check your network connection and try again later.</source>
        <translation>アップデートサーバーに接続できないか、有効な応答がありませんでした。ネットワーク接続を確認して、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Unsafe update address</source>
        <translation>安全でないアップデートアドレス</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address, so %1 did not connect to it. You can get the latest version from the download page.</source>
        <translation>アップデートアドレスが安全な (https) アドレスではないため、%1 は接続しませんでした。最新バージョンはダウンロードページから入手できます。</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Version %1 is available, but the update server gives no checksum to verify its installer, so it is not downloaded here. Please get it from the download page.</source>
        <translation>バージョン %1 が利用可能ですが、アップデートサーバーがインストーラーを検証するチェックサムを提供していないため、ここではダウンロードしません。ダウンロードページから入手してください。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Version %1 could not be downloaded. Please check your network connection and try again, or get it from the download page.</source>
        <translation>バージョン %1 をダウンロードできませんでした。ネットワーク接続を確認してもう一度お試しいただくか、ダウンロードページから入手してください。</translation>
    </message>
    <message>
        <source>Download damaged</source>
        <translation>ダウンロードが破損しています</translation>
    </message>
    <message>
        <source>The downloaded installer of version %1 did not pass the integrity check and was deleted. Please try again, or get it from the download page.</source>
        <translation>ダウンロードしたバージョン %1 のインストーラーは整合性チェックに合格しなかったため削除されました。もう一度お試しいただくか、ダウンロードページから入手してください。</translation>
    </message>
    <message>
        <source>%1 quits when you close this message.</source>
        <translation>このメッセージを閉じると %1 は終了します。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Trim Video</source>
        <translation>動画をトリミング</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>終了時間:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Crop size:</source>
        <translation>切り抜きサイズ:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>GIF size:</source>
        <translation>GIF サイズ:</translation>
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
        <translation>閉じる</translation>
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
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>変換に失敗しました。お問い合わせ &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>動画をトリミング</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>GIFに変換</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>GIFに変換</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>変換に失敗しました。メールでお問い合わせください</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>すべて変換</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>GIF作成</translation>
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
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>補正後</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>補正モード</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – 歌や楽器演奏に最適。</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>ボイス</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – 話し声や音声録音に最適。</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>音声補正</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>音量の自動調整</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>リスト全体に適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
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
        <translation>音声補正の設定</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>補正モード</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – 歌や楽器演奏に最適。</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>ボイス</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – 話し声や音声録音に最適。</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>音声補正</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>音量の自動調整</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>音声設定</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>コーデック:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>サンプルレート:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>チャンネル:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>リスト全体に適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>Trim Audio</source>
        <translation>音声をトリミング</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>トリミング範囲</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>現在の時間に設定</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>フェードイン</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>逆再生</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
</TS>
