<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>Compressie-instellingen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Bestandsgrootte: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Op hele lijst toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>Alle bestanden in de lijst krijgen de instellingen die u zojuist hebt gekozen.</translation>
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
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Comprimeren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimeren</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email</source>
        <translation>Comprimeren mislukt. Neem contact met ons op via e-mail</translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Bestandsgrootte:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Alles comprimeren</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Comprimeren</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Converteren mislukt. Neem contact met ons op via e-mail</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>Select file</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>High-Speed Conversion</source>
        <translation>Snelle conversie</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converteren</translation>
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
        <translation>Openen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Converteren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>Verbeterinstellingen</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Verbeteren</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Bestand bestaat niet</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Converteren mislukt. Neem contact met ons op via e-mail</translation>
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
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Audioverbetering</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alles exporteren</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Zelfde als bron</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden kiezen</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Deze map bevat geen ondersteunde audio of video.</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Het bestand kan niet worden geopend.</translation>
    </message>
    <message>
        <source>No audio or video could be read from the file.</source>
        <translation>Er kon geen audio of video uit het bestand worden gelezen.</translation>
    </message>
    <message>
        <source>The file has no video.</source>
        <translation>Het bestand bevat geen video.</translation>
    </message>
    <message>
        <source>The file has no duration.</source>
        <translation>Het bestand heeft geen duur.</translation>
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
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alles starten</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Samenvoeger</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Alles samenvoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Weet u zeker dat u het samenvoegen wilt annuleren?</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Samenvoegen mislukt. Neem contact met ons op via e-mail </translation>
    </message>
    <message>
        <source>merged</source>
        <translation>samengevoegd</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Trimmer</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Audio knippen</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Bijgewerkt: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Controleren op updates &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Bestand laden...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Bestand toevoegen:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Add File failed</source>
        <translation>Bestand toevoegen mislukt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>Het bestand is beschadigd of het formaat wordt niet ondersteund. Voeg een ander bestand toe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>Het formaat wordt niet ondersteund of het bestand is ongeldig.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Het formaat wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ongeldig bestand.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Map toevoegen</translation>
    </message>
</context>
<context>
    <name>AddFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Bestanden tellen in %1</translation>
    </message>
    <message>
        <source>The file took too long to read</source>
        <translation>Het lezen van het bestand duurde te lang</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
</context>
<context>
    <name>AddFileRunner</name>
    <message>
        <source>Add file</source>
        <translation>Bestand toevoegen</translation>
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
        <translation>Sleep het bestand hierheen</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>Toevoegen aan Converter</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Toevoegen aan Compressor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Toevoegen aan Trimmer</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Toevoegen aan Samenvoeger</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyseert de luidheid en brengt het volume automatisch in balans.</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Deze instellingen worden op alle bestanden in de lijst toegepast.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>The noise could not be removed from this file.</source>
        <translation>De ruis kon niet uit dit bestand worden verwijderd.</translation>
    </message>
    <message>
        <source>The volume of this file could not be balanced.</source>
        <translation>Het volume van dit bestand kon niet in balans worden gebracht.</translation>
    </message>
    <message>
        <source>This file could not be prepared for playback.</source>
        <translation>Dit bestand kon niet worden voorbereid voor afspelen.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyseert de luidheid en brengt het volume automatisch in balans.</translation>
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
        <translation> Deze instellingen worden op alle bestanden in de lijst toegepast.</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source>This file cannot be loaded.</source>
        <translation>Dit bestand kan niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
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
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>width</source>
        <translation>breedte</translation>
    </message>
    <message>
        <source>height</source>
        <translation>hoogte</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>The folder could not be opened, because no program to open it was found:
%1</source>
        <translation>De map kon niet worden geopend, omdat er geen programma is gevonden om hem te openen:
%1</translation>
    </message>
    <message>
        <source>The file could not be opened, because no program to open it was found:
%1</source>
        <translation>Het bestand kon niet worden geopend, omdat er geen programma is gevonden om het te openen:
%1</translation>
    </message>
    <message>
        <source>No e-mail program was found. Please write to %1.</source>
        <translation>Er is geen e-mailprogramma gevonden. Schrijf naar %1.</translation>
    </message>
    <message>
        <source>The web page could not be opened, because no web browser was found:
%1</source>
        <translation>De webpagina kon niet worden geopend, omdat er geen webbrowser is gevonden:
%1</translation>
    </message>
</context>
<context>
    <name>DockReopenListener</name>
    <message>
        <source>Show</source>
        <translation>Weergeven</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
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
        <translation>MP4/MP3 downloaden</translation>
    </message>
    <message>
        <source>Step 1: Copy the link of audio or video.</source>
        <translation>Stap 1: Kopieer de link van de audio of video.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Step 2: Click &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Paste Link &lt;/span&gt; to download from website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Stap 2: Klik op &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Link plakken &lt;/span&gt;om van de website te downloaden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>File download completed.</source>
        <translation>Download voltooid.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Klik om te bekijken &gt;</translation>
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
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Aan andere lijst toevoegen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Bestand bestaat niet</translation>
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
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Geen resultaten voor &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Items:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Bestanden zoeken</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Geen resultaten voor &quot;</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Het bestand is verwijderd!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Ook het gedownloade bestand verwijderen</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Link plakken</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>One-Click Download</source>
        <translation>Downloaden met één klik</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download voltooid.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Taak toegevoegd aan de downloadwachtrij.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Melden&lt;/u&gt; &gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Muziek converteren</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video samenvoegen</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Opslaan ...</translation>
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
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Alle taken wissen</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alles starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Muziek converteren ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video samenvoegen ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Opslaan ...</translation>
    </message>
</context>
<context>
    <name>ExportResultCheck</name>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>Het resultaat bevat geen geluid; het bestand is misschien te kort.</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>Het resultaat is korter dan het bestand (%1 s van %2 s).</translation>
    </message>
</context>
<context>
    <name>FilingOutcome</name>
    <message>
        <source>Saved as %1, but not recorded in the Finished list.</source>
        <translation>Opgeslagen als %1, maar niet vastgelegd in de lijst Voltooid.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is kept as %1.</source>
        <translation>Kon niet in de uitvoermap worden opgeslagen. Het resultaat is bewaard als %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is left as %1.</source>
        <translation>Kon niet in de uitvoermap worden opgeslagen. Het resultaat staat nog in %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder.</source>
        <translation>Kon niet in de uitvoermap worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>EnhancerFailure</name>
    <message>
        <source>No space left &gt;</source>
        <translation>Geen ruimte meer &gt;</translation>
    </message>
    <message>
        <source>There is no space left in %1.</source>
        <translation>Er is geen ruimte meer in %1.</translation>
    </message>
    <message>
        <source>No sound &gt;</source>
        <translation>Geen geluid &gt;</translation>
    </message>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>Het resultaat bevat geen geluid; het bestand is misschien te kort.</translation>
    </message>
    <message>
        <source>File not found &gt;</source>
        <translation>Bestand niet gevonden &gt;</translation>
    </message>
    <message>
        <source>The file is no longer there: %1</source>
        <translation>Het bestand is er niet meer: %1</translation>
    </message>
    <message>
        <source>File cannot be read &gt;</source>
        <translation>Bestand onleesbaar &gt;</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Het bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>No sound track &gt;</source>
        <translation>Geen geluidsspoor &gt;</translation>
    </message>
    <message>
        <source>The file has no sound track.</source>
        <translation>Het bestand heeft geen geluidsspoor.</translation>
    </message>
    <message>
        <source>Tool did not start &gt;</source>
        <translation>Hulpprogramma start niet &gt;</translation>
    </message>
    <message>
        <source>ffmpeg, which the enhancer needs, could not be started.</source>
        <translation>ffmpeg, dat de verbeteraar nodig heeft, kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Stopped from outside &gt;</source>
        <translation>Van buitenaf gestopt &gt;</translation>
    </message>
    <message>
        <source>The work was stopped by another program.</source>
        <translation>Het werk is door een ander programma gestopt.</translation>
    </message>
    <message>
        <source>File changed &gt;</source>
        <translation>Bestand gewijzigd &gt;</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Het bestand veranderde terwijl het werd gelezen.</translation>
    </message>
    <message>
        <source>Result too short &gt;</source>
        <translation>Resultaat te kort &gt;</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>Het resultaat is korter dan het bestand (%1 s van %2 s).</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Aan andere lijst toevoegen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Bestand bestaat niet</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Geen resultaten voor &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Items:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Bestanden zoeken</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Geen resultaten voor &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Hardwareversnelling inschakelen</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Ultrasnelle conversie inschakelen</translation>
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
        <translation>Meer tools</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>Converteer video/audio eenvoudig en snel tussen 300+ formaten.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Nu starten</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>Verklein video-/audiobestanden met behoud van de originele kwaliteit.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>Download snel video/audio van hoge kwaliteit van YouTube en 1000+ sites.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>Videotools</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>Afbeeldingstools</translation>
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
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Converteren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Bestand bestaat niet</translation>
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
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Afbeeldingsconverter</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden kiezen</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Deze map bevat geen ondersteunde afbeeldingen.</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Het bestand kan niet worden geopend.</translation>
    </message>
    <message>
        <source>No picture could be read from the file.</source>
        <translation>Er kon geen afbeelding uit het bestand worden gelezen.</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Eigen instellingen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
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
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Converteren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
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
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Trimmer</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Samenvoeger</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Afbeeldingsconverter</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video naar GIF</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Audioverbetering</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Aanbod</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Helpcentrum</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Over ons</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>De conversie wordt geannuleerd als u afsluit. Toch afsluiten?</translation>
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
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Webvideo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Eigen instellingen</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Zelfde als bron</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Hoge kwaliteit</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Gemiddelde kwaliteit</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Lage kwaliteit</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Verliesvrije kwaliteit</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Batchdownload</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Plak hier video-URL&apos;s (één per regel).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Ongeldige URL, kopieer een URL zoals:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Ondertitels downloaden indien beschikbaar</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Bestandslocatie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>No valid URL detected. </source>
        <translation>Geen geldige URL gevonden. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;Paste Link&quot; to paste.</source>
        <translation>Kopieer een muziek- of videolink en klik op &quot;Link plakken&quot; om te plakken.</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>De speler kon niet worden gestart.</translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation>Dit bestand kan niet worden afgespeeld.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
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
        <translation>Zelfde als bron</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Kan bestand %1 niet schrijven
Mogelijk hebt u geen toestemming.
Probeer het opnieuw met een andere map.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Voor de geplakte link moet u zich aanmelden om te downloaden. (De app ondersteunt dit niet; gebruik een andere app als u deze video wilt downloaden.)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>Deze video maakt deel uit van een afspeellijst. Wilt u de hele afspeellijst downloaden of alleen de clip?</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Probleem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Als het downloaden mislukt, meld het probleem dan bij ons. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Het rapport wordt naar het supportteam gestuurd</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschrijf het probleem zo precies mogelijk (max. 1.000 tekens)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Schrijf uw vraag op (optioneel)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Laat uw e-mailadres achter</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Voer uw e-mailadres in (verplicht)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-mailadres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Bedankt voor uw feedback.</translation>
    </message>
</context>
<context>
    <name>RowAudioSettings</name>
    <message>
        <source>No Audio</source>
        <translation>Geen audio</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Audio-instellingen</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Enable One-Click Download</source>
        <translation>Downloaden met één klik inschakelen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Videos will be downloaded in the nearest matching quality if your desired quality isn&apos;t available</source>
        <translation>Als de gewenste kwaliteit niet beschikbaar is, worden video&apos;s in de dichtstbijzijnde kwaliteit gedownload</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Ondertitels downloaden indien beschikbaar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Uw instellingen en de lijst met voltooide bestanden konden niet worden gelezen, omdat het bestand waarin ze staan beschadigd is. Er is een nieuw bestand gemaakt, dus uw instellingen staan weer op de standaardwaarden.

Het beschadigde bestand is bewaard als %1.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Weet u zeker dat u het geselecteerde item wilt verwijderen?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Ook het geconverteerde bestand verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>StdUpgradeManager</name>
    <message>
        <source>You are using the latest version of %1 (%2).</source>
        <translation>U gebruikt de nieuwste versie van %1 (%2).</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and checked. %2 now quits and shows the installer in its folder, so that you can install it.</source>
        <translation>Versie %1 is gedownload en gecontroleerd. %2 wordt nu afgesloten en toont het installatieprogramma in de map, zodat u het kunt installeren.</translation>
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
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;gebruikersinfo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; ondersteuning&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Sluiten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>OutputFormatBar</name>
    <message>
        <source>Output Format:</source>
        <translation>Formaat:</translation>
    </message>
</context>
<context>
    <name>ToolPageFrame</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alles starten</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden kiezen</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Deze map bevat geen ondersteunde audio of video.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>UpgradeCheckingDialog</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>What&apos;s new</source>
        <translation>Wat is er nieuw</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Versie %1, uitgebracht op %2</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message>
        <source>An update is required</source>
        <translation>Een update is vereist</translation>
    </message>
    <message>
        <source>This version of %1 can no longer be used. Update %1 now, or quit?</source>
        <translation>Deze versie van %1 kan niet meer worden gebruikt. %1 nu bijwerken of afsluiten?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Er is een nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Would you like to download and install it now?</source>
        <translation>Wilt u deze nu downloaden en installeren?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>UpgradeDownloadDialog</name>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>Download controleren…</translation>
    </message>
</context>
<context>
    <name>UpgradeFailedDialog</name>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadpagina openen</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Kan niet controleren op updates</translation>
    </message>
    <message>
        <source>The update server could not be reached or gave no usable answer. Please check your network connection and try again later.</source>
        <translation>De updateserver is niet bereikbaar of gaf geen bruikbaar antwoord. Controleer uw netwerkverbinding en probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Unsafe update address</source>
        <translation>Onveilig updateadres</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address, so %1 did not connect to it. You can get the latest version from the download page.</source>
        <translation>Het updateadres is geen beveiligd (https) adres, dus %1 heeft er geen verbinding mee gemaakt. U kunt de nieuwste versie via de downloadpagina krijgen.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Er is een nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Version %1 is available, but the update server gives no checksum to verify its installer, so it is not downloaded here. Please get it from the download page.</source>
        <translation>Versie %1 is beschikbaar, maar de updateserver geeft geen controlesom om het installatieprogramma te verifiëren, dus het wordt hier niet gedownload. Haal het op via de downloadpagina.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download mislukt</translation>
    </message>
    <message>
        <source>Version %1 could not be downloaded. Please check your network connection and try again, or get it from the download page.</source>
        <translation>Versie %1 kon niet worden gedownload. Controleer uw netwerkverbinding en probeer het opnieuw, of haal het op via de downloadpagina.</translation>
    </message>
    <message>
        <source>Download damaged</source>
        <translation>Download beschadigd</translation>
    </message>
    <message>
        <source>The downloaded installer of version %1 did not pass the integrity check and was deleted. Please try again, or get it from the download page.</source>
        <translation>Het gedownloade installatieprogramma van versie %1 heeft de integriteitscontrole niet doorstaan en is verwijderd. Probeer het opnieuw of haal het op via de downloadpagina.</translation>
    </message>
    <message>
        <source>%1 quits when you close this message.</source>
        <translation>%1 wordt afgesloten wanneer u dit bericht sluit.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Crop size:</source>
        <translation>Bijsnijden:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Positie:</translation>
    </message>
    <message>
        <source>GIF size:</source>
        <translation>GIF-grootte:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Converteren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Naar GIF converteren</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Naar GIF converteren</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Converteren mislukt. Neem contact met ons op via e-mail</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video naar GIF</translation>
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
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Verbeterd</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Verbeteringsmodus</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Geoptimaliseerd voor liedjes en instrumentale muziek.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Spraak</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Geoptimaliseerd voor spraak en gesproken opnamen.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Audioverbetering</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Automatisch volume</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Op hele lijst toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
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
        <translation>Instellingen audioverbetering</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Verbeteringsmodus</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Geoptimaliseerd voor liedjes en instrumentale muziek.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Spraak</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Geoptimaliseerd voor spraak en gesproken opnamen.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Audioverbetering</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Automatisch volume</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Samplefrequentie:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Audiokanalen:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Op hele lijst toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Audio knippen</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Fragmentduur</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Op huidige tijd zetten</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Einde:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Infaden</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Uitfaden</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Audio omkeren</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
</TS>
