<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>Impostazioni di compressione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Dimensione file: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Applica a tutto l&apos;elenco</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>Le impostazioni appena scelte verranno applicate a tutti i file dell&apos;elenco.</translation>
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
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Compressione non riuscita. Contattaci &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email</source>
        <translation>Compressione non riuscita. Contattaci via e-mail</translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dimensione file:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressore</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Compressione</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Conversione non riuscita. Contattaci via e-mail</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>Select file</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>High-Speed Conversion</source>
        <translation>Conversione rapida</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converti tutto</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertitore</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione</translation>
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
        <translation>Apri</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Conversione non riuscita. Contattaci &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>Impostazioni di miglioramento</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Migliora</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Conversione non riuscita. Contattaci via e-mail</translation>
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
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converti tutto</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Migliora audio</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Esporta tutto</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Annulla tutto</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Come l&apos;originale</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Annullare la conversione?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Eliminare l&apos;elenco?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Questa cartella non contiene file audio o video supportati.</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>No audio or video could be read from the file.</source>
        <translation>Non è stato possibile leggere audio o video dal file.</translation>
    </message>
    <message>
        <source>The file has no video.</source>
        <translation>Il file non contiene video.</translation>
    </message>
    <message>
        <source>The file has no duration.</source>
        <translation>Il file non ha una durata.</translation>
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
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Taglia video</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Avvia tutto</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Unisci tutto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Annullare l&apos;unione?</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Unione non riuscita. Contattaci via e-mail </translation>
    </message>
    <message>
        <source>merged</source>
        <translation>unito</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converti tutto</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Taglia video</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Taglia audio</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aggiornato: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Controlla aggiornamenti &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Caricamento file...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Aggiunta file:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Add File failed</source>
        <translation>Aggiunta del file non riuscita</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>Il file è danneggiato o il formato non è supportato. Aggiungere un altro file.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>Il formato non è supportato o il file non è valido.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Il formato non è supportato.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>File non valido.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Aggiungi cartella</translation>
    </message>
</context>
<context>
    <name>AddFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Conteggio dei file in %1</translation>
    </message>
    <message>
        <source>The file took too long to read</source>
        <translation>La lettura del file ha richiesto troppo tempo</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
</context>
<context>
    <name>AddFileRunner</name>
    <message>
        <source>Add file</source>
        <translation>Aggiungi file</translation>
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
        <translation>Trascina qui il file</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Aggiungi file</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>Aggiungi al convertitore</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Aggiungi al compressore</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Aggiungi al taglio</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Aggiungi all&apos;unione</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analizza l&apos;intensità sonora e bilancia il volume automaticamente.</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Queste impostazioni verranno applicate a tutti i file dell&apos;elenco.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>The noise could not be removed from this file.</source>
        <translation>Impossibile rimuovere il rumore da questo file.</translation>
    </message>
    <message>
        <source>The volume of this file could not be balanced.</source>
        <translation>Impossibile bilanciare il volume di questo file.</translation>
    </message>
    <message>
        <source>This file could not be prepared for playback.</source>
        <translation>Impossibile preparare questo file per la riproduzione.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analizza l&apos;intensità sonora e bilancia il volume automaticamente.</translation>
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
        <translation> Queste impostazioni verranno applicate a tutti i file dell&apos;elenco.</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source>This file cannot be loaded.</source>
        <translation>Impossibile caricare questo file.</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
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
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>width</source>
        <translation>larghezza</translation>
    </message>
    <message>
        <source>height</source>
        <translation>altezza</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>The folder could not be opened, because no program to open it was found:
%1</source>
        <translation>Impossibile aprire la cartella: non è stato trovato alcun programma per aprirla:
%1</translation>
    </message>
    <message>
        <source>The file could not be opened, because no program to open it was found:
%1</source>
        <translation>Impossibile aprire il file: non è stato trovato alcun programma per aprirlo:
%1</translation>
    </message>
    <message>
        <source>No e-mail program was found. Please write to %1.</source>
        <translation>Non è stato trovato alcun programma di posta. Scrivere a %1.</translation>
    </message>
    <message>
        <source>The web page could not be opened, because no web browser was found:
%1</source>
        <translation>Impossibile aprire la pagina web: non è stato trovato alcun browser:
%1</translation>
    </message>
</context>
<context>
    <name>DockReopenListener</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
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
        <translation>Scarica MP4/MP3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link of audio or video.</source>
        <translation>Passaggio 1: copia il link dell&apos;audio o del video.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Step 2: Click &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Paste Link &lt;/span&gt; to download from website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Passaggio 2: fai clic su &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Incolla link &lt;/span&gt;per scaricare dal sito web.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>File download completed.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Fai clic per vedere &gt;</translation>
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
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Aggiungi a un altro elenco</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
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
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Nessun risultato per &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementi:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Cerca file locali</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Nessun risultato per &quot;</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Il file è stato eliminato.</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Elimina anche il file scaricato</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Incolla link</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>In download</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>One-Click Download</source>
        <translation>Download con un clic</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Attività aggiunta alla coda di download.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Segnala&lt;/u&gt; &gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversione musica</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Unione video</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Archiviazione ...</translation>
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
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Cancella tutte le attività</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>File Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Avvia tutto</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Sospendi tutto</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversione musica ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Unione video ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Eliminare l&apos;elenco?</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Archiviazione ...</translation>
    </message>
</context>
<context>
    <name>ExportResultCheck</name>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>Il risultato non contiene audio; il file potrebbe essere troppo breve.</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>Il risultato è più breve del file (%1 s su %2 s).</translation>
    </message>
</context>
<context>
    <name>FilingOutcome</name>
    <message>
        <source>Saved as %1, but not recorded in the Finished list.</source>
        <translation>Salvato come %1, ma non registrato nell&apos;elenco Completati.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is kept as %1.</source>
        <translation>Impossibile salvare nella cartella di destinazione. Il risultato è conservato come %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is left as %1.</source>
        <translation>Impossibile salvare nella cartella di destinazione. Il risultato è rimasto in %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder.</source>
        <translation>Impossibile salvare nella cartella di destinazione.</translation>
    </message>
</context>
<context>
    <name>EnhancerFailure</name>
    <message>
        <source>No space left &gt;</source>
        <translation>Spazio esaurito &gt;</translation>
    </message>
    <message>
        <source>There is no space left in %1.</source>
        <translation>Non c&apos;è più spazio libero in %1.</translation>
    </message>
    <message>
        <source>No sound &gt;</source>
        <translation>Nessun suono &gt;</translation>
    </message>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>Il risultato non contiene suono; il file potrebbe essere troppo corto.</translation>
    </message>
    <message>
        <source>File not found &gt;</source>
        <translation>File non trovato &gt;</translation>
    </message>
    <message>
        <source>The file is no longer there: %1</source>
        <translation>Il file non c&apos;è più: %1</translation>
    </message>
    <message>
        <source>File cannot be read &gt;</source>
        <translation>File illeggibile &gt;</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Il file non può essere letto: %1</translation>
    </message>
    <message>
        <source>No sound track &gt;</source>
        <translation>Nessuna traccia audio &gt;</translation>
    </message>
    <message>
        <source>The file has no sound track.</source>
        <translation>Il file non ha una traccia audio.</translation>
    </message>
    <message>
        <source>Tool did not start &gt;</source>
        <translation>Lo strumento non è partito &gt;</translation>
    </message>
    <message>
        <source>ffmpeg, which the enhancer needs, could not be started.</source>
        <translation>Non è stato possibile avviare ffmpeg, necessario all&apos;ottimizzatore.</translation>
    </message>
    <message>
        <source>Stopped from outside &gt;</source>
        <translation>Interrotto dall&apos;esterno &gt;</translation>
    </message>
    <message>
        <source>The work was stopped by another program.</source>
        <translation>Il lavoro è stato interrotto da un altro programma.</translation>
    </message>
    <message>
        <source>File changed &gt;</source>
        <translation>File modificato &gt;</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Il file è cambiato durante la lettura.</translation>
    </message>
    <message>
        <source>Result too short &gt;</source>
        <translation>Risultato troppo corto &gt;</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>Il risultato è più corto del file (%1 s su %2 s).</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Aggiungi a un altro elenco</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Nessun risultato per &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementi:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Cerca file locali</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Nessun risultato per &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Attiva accelerazione hardware</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Attiva conversione ultraveloce</translation>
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
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertitore</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>Converti video e audio tra oltre 300 formati in modo semplice e rapido.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Inizia ora</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressore</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>Riduci le dimensioni di video e audio mantenendo la qualità originale.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>Scarica velocemente video e audio di alta qualità da YouTube e oltre 1000 siti.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>Strumenti video</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>Strumenti immagine</translation>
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
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Conversione non riuscita. Contattaci &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato di output</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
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
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converti tutto</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Converti immagini</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Questa cartella non contiene immagini supportate.</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Annulla tutto</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Annullare la conversione?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Eliminare l&apos;elenco?</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>No picture could be read from the file.</source>
        <translation>Non è stato possibile leggere alcuna immagine dal file.</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Personalizza</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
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
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Conversione non riuscita. Contattaci &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Taglia video</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato di output</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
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
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertitore</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressore</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Converti immagini</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video in GIF</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Migliora audio</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>Le conversioni in corso verranno annullate all&apos;uscita. Uscire comunque?</translation>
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
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>Recenti</translation>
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
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Video web</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Personalizza</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Come l&apos;originale</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Alta qualità</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Qualità media</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Bassa qualità</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Qualità senza perdita</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Download in blocco</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Incolla qui gli URL dei video (uno per riga).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL non valido, copia un URL come:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Scarica i sottotitoli se disponibili</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>No valid URL detected. </source>
        <translation>Nessun URL valido rilevato. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;Paste Link&quot; to paste.</source>
        <translation>Copia un link di musica o video e fai clic su &quot;Incolla link&quot; per incollarlo.</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Impossibile avviare il lettore.</translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation>Impossibile riprodurre questo file.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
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
        <translation>Come l&apos;originale</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Impossibile scrivere il file %1
Forse non si dispone dell&apos;autorizzazione.
Riprovare con un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Il link incollato richiede l&apos;accesso per il download. (L&apos;app non supporta questo download; per scaricare questo video, usare un&apos;altra app.)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>Questo video fa parte di una playlist. Scaricare l&apos;intera playlist o solo questo clip?</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se il download non riesce, segnalaci il problema. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>La segnalazione verrà inviata al team di supporto</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descrivi il problema in dettaglio (max. 1.000 caratteri)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Scrivi la tua domanda (facoltativo)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Lascia il tuo indirizzo e-mail</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Inserisci la tua e-mail (obbligatorio)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>L&apos;indirizzo e-mail non può essere vuoto.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprovare.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Grazie per il feedback.</translation>
    </message>
</context>
<context>
    <name>RowAudioSettings</name>
    <message>
        <source>No Audio</source>
        <translation>Nessun audio</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Impostazioni audio</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Enable One-Click Download</source>
        <translation>Attiva il download con un clic</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Videos will be downloaded in the nearest matching quality if your desired quality isn&apos;t available</source>
        <translation>Se la qualità desiderata non è disponibile, i video verranno scaricati nella qualità più vicina</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Scarica i sottotitoli se disponibili</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Non è stato possibile leggere le impostazioni e l&apos;elenco dei file completati, perché il file che li contiene è danneggiato. Ne è stato creato uno nuovo, quindi le impostazioni sono tornate ai valori predefiniti.

Il file danneggiato è conservato come %1.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Eliminare l&apos;elemento selezionato?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Elimina anche il file convertito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>StdUpgradeManager</name>
    <message>
        <source>You are using the latest version of %1 (%2).</source>
        <translation>Si sta usando la versione più recente di %1 (%2).</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and checked. %2 now quits and shows the installer in its folder, so that you can install it.</source>
        <translation>La versione %1 è stata scaricata e verificata. %2 ora si chiude e mostra il programma di installazione nella sua cartella per poterlo installare.</translation>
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
        <translation>Accedi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Info utente&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Guida e supporto&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Riduci a icona&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Ingrandisci&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Chiudi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>OutputFormatBar</name>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
</context>
<context>
    <name>ToolPageFrame</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Avvia tutto</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Annulla tutto</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Annullare la conversione?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Questa cartella non contiene file audio o video supportati.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Eliminare l&apos;elenco?</translation>
    </message>
</context>
<context>
    <name>UpgradeCheckingDialog</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Ricerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>What&apos;s new</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Versione %1, rilasciata il %2</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>An update is required</source>
        <translation>È necessario un aggiornamento</translation>
    </message>
    <message>
        <source>This version of %1 can no longer be used. Update %1 now, or quit?</source>
        <translation>Questa versione di %1 non può più essere usata. Aggiornare %1 ora o uscire?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>È disponibile una nuova versione</translation>
    </message>
    <message>
        <source>Would you like to download and install it now?</source>
        <translation>Scaricarla e installarla ora?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
<context>
    <name>UpgradeDownloadDialog</name>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Download dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>Verifica del download…</translation>
    </message>
</context>
<context>
    <name>UpgradeFailedDialog</name>
    <message>
        <source>Open Download Page</source>
        <translation>Apri pagina di download</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Impossibile controllare gli aggiornamenti</translation>
    </message>
    <message>
        <source>The update server could not be reached or gave no usable answer. Please check your network connection and try again later.</source>
        <translation>Il server degli aggiornamenti non è raggiungibile o non ha dato una risposta utilizzabile. Controllare la connessione di rete e riprovare più tardi.</translation>
    </message>
    <message>
        <source>Unsafe update address</source>
        <translation>Indirizzo di aggiornamento non sicuro</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address, so %1 did not connect to it. You can get the latest version from the download page.</source>
        <translation>L&apos;indirizzo di aggiornamento non è un indirizzo sicuro (https), quindi %1 non vi si è connesso. È possibile scaricare la versione più recente dalla pagina di download.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>È disponibile una nuova versione</translation>
    </message>
    <message>
        <source>Version %1 is available, but the update server gives no checksum to verify its installer, so it is not downloaded here. Please get it from the download page.</source>
        <translation>La versione %1 è disponibile, ma il server degli aggiornamenti non fornisce alcun checksum per verificarne il programma di installazione, quindi non viene scaricato qui. Scaricarlo dalla pagina di download.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Version %1 could not be downloaded. Please check your network connection and try again, or get it from the download page.</source>
        <translation>Impossibile scaricare la versione %1. Controllare la connessione di rete e riprovare, oppure scaricarla dalla pagina di download.</translation>
    </message>
    <message>
        <source>Download damaged</source>
        <translation>Download danneggiato</translation>
    </message>
    <message>
        <source>The downloaded installer of version %1 did not pass the integrity check and was deleted. Please try again, or get it from the download page.</source>
        <translation>Il programma di installazione scaricato della versione %1 non ha superato il controllo di integrità ed è stato eliminato. Riprovare oppure scaricarlo dalla pagina di download.</translation>
    </message>
    <message>
        <source>%1 quits when you close this message.</source>
        <translation>%1 verrà chiuso alla chiusura di questo messaggio.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Trim Video</source>
        <translation>Taglia video</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Crop size:</source>
        <translation>Dimensioni ritaglio:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>GIF size:</source>
        <translation>Dimensioni GIF:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Conversione non riuscita. Contattaci &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Taglia video</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Converti in GIF</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Converti in GIF</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Conversione non riuscita. Contattaci via e-mail</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converti tutto</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video in GIF</translation>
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
        <translation>Originale</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Migliorato</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Modalità di miglioramento</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Ottimizzato per canzoni e brani strumentali.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Ottimizzato per parlato e registrazioni vocali.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Miglioramento audio</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Volume automatico</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Applica a tutto l&apos;elenco</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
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
        <translation>Impostazioni miglioramento audio</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Modalità di miglioramento</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Ottimizzato per canzoni e brani strumentali.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Ottimizzato per parlato e registrazioni vocali.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Miglioramento audio</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Volume automatico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Frequenza di campionamento:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Canali audio:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Applica a tutto l&apos;elenco</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Taglia audio</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Durata del taglio</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Usa la posizione attuale</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Dissolvenza in entrata</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Dissolvenza in uscita</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Inverti audio</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
</TS>
