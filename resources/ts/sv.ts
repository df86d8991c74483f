<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>Komprimeringsinställningar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Filstorlek: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Använd för hela listan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>Alla filer i listan får de inställningar du just valde.</translation>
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
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Komprimeringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Komprimera</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email</source>
        <translation>Komprimeringen misslyckades. Kontakta oss via e-post</translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Pågående</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Filstorlek:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Komprimera alla</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Komprimerare</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Komprimerar</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Konverteringen misslyckades. Kontakta oss via e-post</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>Select file</source>
        <translation>Välj fil</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Pågående</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>High-Speed Conversion</source>
        <translation>Snabbkonvertering</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverterare</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterar</translation>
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
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konverteringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>Förbättringsinställningar</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Förbättra</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Konverteringen misslyckades. Kontakta oss via e-post</translation>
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
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Pågående</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>Pågående</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Ljudförbättring</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportera alla</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Samma som källan</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Den här mappen innehåller inget ljud eller video som stöds.</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Filen kan inte öppnas.</translation>
    </message>
    <message>
        <source>No audio or video could be read from the file.</source>
        <translation>Inget ljud eller video kunde läsas från filen.</translation>
    </message>
    <message>
        <source>The file has no video.</source>
        <translation>Filen innehåller ingen video.</translation>
    </message>
    <message>
        <source>The file has no duration.</source>
        <translation>Filen har ingen längd.</translation>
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
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nedåt</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Uppåt</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Pågående</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Starta alla</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Sammanfogare</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Sammanfoga alla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Vill du verkligen avbryta sammanfogningen?</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Sammanfogningen misslyckades. Kontakta oss via e-post </translation>
    </message>
    <message>
        <source>merged</source>
        <translation>sammanfogad</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Pågående</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Klippverktyg</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Klipper</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Klipp ljud</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Uppdaterad: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sök efter uppdateringar &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Läser in fil...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Lägger till fil:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Add File failed</source>
        <translation>Det gick inte att lägga till filen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>Filen är skadad eller så stöds inte formatet. Lägg till en annan fil.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>Formatet stöds inte eller så är filen ogiltig.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Formatet stöds inte.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ogiltig fil.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Lägg till mapp</translation>
    </message>
</context>
<context>
    <name>AddFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Räknar filer i %1</translation>
    </message>
    <message>
        <source>The file took too long to read</source>
        <translation>Det tog för lång tid att läsa filen</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Filen finns inte.</translation>
    </message>
</context>
<context>
    <name>AddFileRunner</name>
    <message>
        <source>Add file</source>
        <translation>Lägg till fil</translation>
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
        <translation>Dra och släpp filen här</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>Lägg till i konverteraren</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Lägg till i komprimeraren</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Lägg till i klippverktyget</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Lägg till i sammanfogaren</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyserar ljudstyrkan och jämnar ut volymen automatiskt.</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> De här inställningarna används för alla filer i listan.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>The noise could not be removed from this file.</source>
        <translation>Bruset kunde inte tas bort från den här filen.</translation>
    </message>
    <message>
        <source>The volume of this file could not be balanced.</source>
        <translation>Volymen i den här filen kunde inte jämnas ut.</translation>
    </message>
    <message>
        <source>This file could not be prepared for playback.</source>
        <translation>Den här filen kunde inte förberedas för uppspelning.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyserar ljudstyrkan och jämnar ut volymen automatiskt.</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> De här inställningarna används för alla filer i listan.</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source>This file cannot be loaded.</source>
        <translation>Den här filen kan inte läsas in.</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>width</source>
        <translation>bredd</translation>
    </message>
    <message>
        <source>height</source>
        <translation>höjd</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>The folder could not be opened, because no program to open it was found:
%1</source>
        <translation>Mappen kunde inte öppnas eftersom inget program som kan öppna den hittades:
%1</translation>
    </message>
    <message>
        <source>The file could not be opened, because no program to open it was found:
%1</source>
        <translation>Filen kunde inte öppnas eftersom inget program som kan öppna den hittades:
%1</translation>
    </message>
    <message>
        <source>No e-mail program was found. Please write to %1.</source>
        <translation>Inget e-postprogram hittades. Skriv till %1.</translation>
    </message>
    <message>
        <source>The web page could not be opened, because no web browser was found:
%1</source>
        <translation>Webbsidan kunde inte öppnas eftersom ingen webbläsare hittades:
%1</translation>
    </message>
</context>
<context>
    <name>DockReopenListener</name>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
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
        <translation>Ladda ned MP4/MP3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link of audio or video.</source>
        <translation>Steg 1: Kopiera länken till ljudet eller videon.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Step 2: Click &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Paste Link &lt;/span&gt; to download from website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Steg 2: Klicka på &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Klistra in länk &lt;/span&gt;för att ladda ned från webbplatsen.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>File download completed.</source>
        <translation>Nedladdningen är klar.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Klicka för att visa &gt;</translation>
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
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Lägg till i en annan lista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplatsen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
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
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Öppna i webbläsaren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplatsen</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Inga träffar för &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Sök filer</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Inga träffar för &quot;</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Filen har tagits bort!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Ta även bort den nedladdade filen</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Klistra in länk</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ned</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>One-Click Download</source>
        <translation>Nedladdning med ett klick</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Nedladdningen är klar.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Uppgiften har lagts till i nedladdningskön.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Rapportera&lt;/u&gt; &gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konverterar musik</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Sammanfogar video</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Sparar ...</translation>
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
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Öppna i webbläsaren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Rensa alla uppgifter</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Starta alla</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausa alla</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konverterar musik ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Sammanfogar video ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Sparar ...</translation>
    </message>
</context>
<context>
    <name>ExportResultCheck</name>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>Resultatet innehåller inget ljud; filen kan vara för kort.</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>Resultatet är kortare än filen (%1 s av %2 s).</translation>
    </message>
</context>
<context>
    <name>FilingOutcome</name>
    <message>
        <source>Saved as %1, but not recorded in the Finished list.</source>
        <translation>Sparad som %1, men inte registrerad i listan Klara.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is kept as %1.</source>
        <translation>Kunde inte sparas i utdatamappen. Resultatet finns kvar som %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is left as %1.</source>
        <translation>Kunde inte sparas i utdatamappen. Resultatet ligger kvar som %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder.</source>
        <translation>Kunde inte sparas i utdatamappen.</translation>
    </message>
</context>
<context>
    <name>EnhancerFailure</name>
    <message>
        <source>No space left &gt;</source>
        <translation>Inget utrymme kvar &gt;</translation>
    </message>
    <message>
        <source>There is no space left in %1.</source>
        <translation>Det finns inget utrymme kvar i %1.</translation>
    </message>
    <message>
        <source>No sound &gt;</source>
        <translation>Inget ljud &gt;</translation>
    </message>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>Resultatet innehåller inget ljud; filen kan vara för kort.</translation>
    </message>
    <message>
        <source>File not found &gt;</source>
        <translation>Filen hittades inte &gt;</translation>
    </message>
    <message>
        <source>The file is no longer there: %1</source>
        <translation>Filen finns inte längre: %1</translation>
    </message>
    <message>
        <source>File cannot be read &gt;</source>
        <translation>Filen kan inte läsas &gt;</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Filen kan inte läsas: %1</translation>
    </message>
    <message>
        <source>No sound track &gt;</source>
        <translation>Inget ljudspår &gt;</translation>
    </message>
    <message>
        <source>The file has no sound track.</source>
        <translation>Filen har inget ljudspår.</translation>
    </message>
    <message>
        <source>Tool did not start &gt;</source>
        <translation>Verktyget startade inte &gt;</translation>
    </message>
    <message>
        <source>ffmpeg, which the enhancer needs, could not be started.</source>
        <translation>ffmpeg, som förbättraren behöver, kunde inte startas.</translation>
    </message>
    <message>
        <source>Stopped from outside &gt;</source>
        <translation>Stoppad utifrån &gt;</translation>
    </message>
    <message>
        <source>The work was stopped by another program.</source>
        <translation>Arbetet stoppades av ett annat program.</translation>
    </message>
    <message>
        <source>File changed &gt;</source>
        <translation>Filen ändrades &gt;</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Filen ändrades medan den lästes.</translation>
    </message>
    <message>
        <source>Result too short &gt;</source>
        <translation>Resultatet är för kort &gt;</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>Resultatet är kortare än filen (%1 s av %2 s).</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Lägg till i en annan lista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplatsen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplatsen</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Inga träffar för &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Sök filer</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Inga träffar för &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Aktivera maskinvaruacceleration</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Aktivera ultrasnabb konvertering</translation>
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
        <translation>Fler verktyg</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverterare</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>Konvertera video/ljud mellan 300+ format enkelt och snabbt.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Starta nu</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Komprimerare</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>Minska storleken på video-/ljudfiler med bibehållen originalkvalitet.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Nedladdare</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>Ladda ned video/ljud i hög kvalitet från YouTube och 1000+ webbplatser snabbt.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>Videoverktyg</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>Bildverktyg</translation>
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
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konverteringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Utdataformat</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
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
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Pågående</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterar</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Bildkonverterare</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Den här mappen innehåller inga bilder som stöds.</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Filen kan inte öppnas.</translation>
    </message>
    <message>
        <source>No picture could be read from the file.</source>
        <translation>Ingen bild kunde läsas från filen.</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Egna inställningar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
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
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konverteringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Utdataformat</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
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
        <translation>Läser in</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverterare</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Nedladdare</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Komprimerare</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Klippverktyg</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Sammanfogare</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Bildkonverterare</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video till GIF</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Ljudförbättring</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Utbud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hjälpcenter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>Konverteringen avbryts om du avslutar. Vill du avsluta ändå?</translation>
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
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Webbvideo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Egna inställningar</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Samma som källan</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Hög kvalitet</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Medelkvalitet</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Låg kvalitet</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Förlustfri kvalitet</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Batchnedladdning</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Klistra in video-URL:er här (en per rad).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Ogiltig URL, kopiera en URL som:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Ladda ned undertexter om de finns</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Filplats</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>No valid URL detected. </source>
        <translation>Ingen giltig URL hittades. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;Paste Link&quot; to paste.</source>
        <translation>Kopiera en musik- eller videolänk och klicka på &quot;Klistra in länk&quot; för att klistra in.</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Spelaren kunde inte startas.</translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation>Den här filen kan inte spelas upp.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ljud på</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Samma som källan</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Det går inte att skriva filen %1
Du kanske saknar behörighet.
Försök igen med en annan mapp.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Länken du klistrade in kräver inloggning för nedladdning. (Appen stöder inte detta; använd en annan app om du behöver ladda ned videon.)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>Den här videon ingår i en spellista. Vill du ladda ned hela spellistan eller bara klippet?</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Klipp</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Spellista</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Rapportera ett problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Om nedladdningen misslyckas kan du rapportera problemet till oss. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Rapporten skickas till supportteamet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beskriv problemet utförligt (högst 1 000 tecken)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Skriv din fråga (valfritt)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Ange din e-postadress för kontakt</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Ange din e-post (obligatoriskt)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-postadressen får inte vara tom.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Tack för din feedback.</translation>
    </message>
</context>
<context>
    <name>RowAudioSettings</name>
    <message>
        <source>No Audio</source>
        <translation>Inget ljud</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Ljudinställningar</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Enable One-Click Download</source>
        <translation>Aktivera nedladdning med ett klick</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Videos will be downloaded in the nearest matching quality if your desired quality isn&apos;t available</source>
        <translation>Om önskad kvalitet saknas laddas videor ned i närmaste tillgängliga kvalitet</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Ladda ned undertexter om de finns</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Dina inställningar och listan över klara filer kunde inte läsas, eftersom filen där de sparas är skadad. En ny fil har skapats, så dina inställningar har återställts till standardvärdena.

Den skadade filen sparas som %1.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Vill du verkligen ta bort det markerade objektet?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Ta även bort den konverterade filen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>StdUpgradeManager</name>
    <message>
        <source>You are using the latest version of %1 (%2).</source>
        <translation>Du använder den senaste versionen av %1 (%2).</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and checked. %2 now quits and shows the installer in its folder, so that you can install it.</source>
        <translation>Version %1 har laddats ned och kontrollerats. %2 avslutas nu och visar installationsprogrammet i dess mapp så att du kan installera det.</translation>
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
        <translation>Logga in</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;användarinfo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Hjälp och support&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Meny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Stäng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
</context>
<context>
    <name>OutputFormatBar</name>
    <message>
        <source>Output Format:</source>
        <translation>Format:</translation>
    </message>
</context>
<context>
    <name>ToolPageFrame</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Pågående</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Starta alla</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Den här mappen innehåller inget ljud eller video som stöds.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
</context>
<context>
    <name>UpgradeCheckingDialog</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Söker efter uppdateringar…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>What&apos;s new</source>
        <translation>Nyheter</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Version %1, släppt %2</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Uppdatera nu</translation>
    </message>
    <message>
        <source>An update is required</source>
        <translation>En uppdatering krävs</translation>
    </message>
    <message>
        <source>This version of %1 can no longer be used. Update %1 now, or quit?</source>
        <translation>Den här versionen av %1 kan inte längre användas. Uppdatera %1 nu eller avsluta?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny version finns tillgänglig</translation>
    </message>
    <message>
        <source>Would you like to download and install it now?</source>
        <translation>Vill du ladda ned och installera den nu?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
</context>
<context>
    <name>UpgradeDownloadDialog</name>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Laddar ned uppdateringen</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Ansluter…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>Kontrollerar nedladdningen…</translation>
    </message>
</context>
<context>
    <name>UpgradeFailedDialog</name>
    <message>
        <source>Open Download Page</source>
        <translation>Öppna nedladdningssidan</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Det gick inte att söka efter uppdateringar</translation>
    </message>
    <message>
        <source>The update server could not be reached or gave no usable answer. Please check your network connection and try again later.</source>
        <translation>Uppdateringsservern gick inte att nå eller gav inget användbart svar. Kontrollera nätverksanslutningen och försök igen senare.</translation>
    </message>
    <message>
        <source>Unsafe update address</source>
        <translation>Osäker uppdateringsadress</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address, so %1 did not connect to it. You can get the latest version from the download page.</source>
        <translation>Uppdateringsadressen är inte en säker (https) adress, så %1 anslöt inte till den. Du kan hämta den senaste versionen från nedladdningssidan.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny version finns tillgänglig</translation>
    </message>
    <message>
        <source>Version %1 is available, but the update server gives no checksum to verify its installer, so it is not downloaded here. Please get it from the download page.</source>
        <translation>Version %1 finns, men uppdateringsservern anger ingen kontrollsumma för att verifiera installationsprogrammet, så det laddas inte ned här. Hämta det från nedladdningssidan.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Nedladdningen misslyckades</translation>
    </message>
    <message>
        <source>Version %1 could not be downloaded. Please check your network connection and try again, or get it from the download page.</source>
        <translation>Version %1 kunde inte laddas ned. Kontrollera nätverksanslutningen och försök igen, eller hämta den från nedladdningssidan.</translation>
    </message>
    <message>
        <source>Download damaged</source>
        <translation>Nedladdningen är skadad</translation>
    </message>
    <message>
        <source>The downloaded installer of version %1 did not pass the integrity check and was deleted. Please try again, or get it from the download page.</source>
        <translation>Det nedladdade installationsprogrammet för version %1 klarade inte integritetskontrollen och har tagits bort. Försök igen eller hämta det från nedladdningssidan.</translation>
    </message>
    <message>
        <source>%1 quits when you close this message.</source>
        <translation>%1 avslutas när du stänger det här meddelandet.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Sluttid:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Crop size:</source>
        <translation>Beskärning:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>GIF size:</source>
        <translation>GIF-storlek:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konverteringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Konvertera till GIF</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Konvertera till GIF</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Konverteringen misslyckades. Kontakta oss via e-post</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Pågående</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video till GIF</translation>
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
        <translation>Original</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Förbättrat</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Förbättringsläge</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Optimerat för sång och instrumentalmusik.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Röst</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Optimerat för tal och röstinspelningar.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Ljudförbättring</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Automatisk volym</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Använd för hela listan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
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
        <translation>Inställningar för ljudförbättring</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Förbättringsläge</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Optimerat för sång och instrumentalmusik.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Röst</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Optimerat för tal och röstinspelningar.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Ljudförbättring</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Automatisk volym</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ljudinställningar</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Kodek:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Samplingsfrekvens:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Ljudkanaler:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Använd för hela listan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Klipp ljud</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Klipplängd</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Använd aktuell tid</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Slut:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Tona in</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Tona ut</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Omvänt ljud</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighet:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volym:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
</TS>
