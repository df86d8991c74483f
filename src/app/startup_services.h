#pragma once

// Start-up steps that rest on the application core's services, in the order main() runs them.

class QWidget;

// Deletes ".log" files older than 90 days from the log folder.
void delete_old_logs();
// Makes ":/qss/default.qss" the application style sheet; false (and a log line) when it cannot be
// read, and the program runs unstyled.
bool load_application_style_sheet();
// Registers the application's font resources.
void register_fonts();
// The application font: "Poppins", then "PingFangSC-Regular", 12 px, without hinting.
void set_application_font();
// Creates the hidden data folder.
void make_data_folder();
// Removes what an earlier process of ours left behind (killed, it could not clean up): the
// temporary folder, and the hidden files of copies cut short in the output folder and the folder
// of unfiled outputs. Only for the one instance of the program: main asks the single-instance
// guard first, so no other process of ours is using them.
void remove_leftovers();
// When the main database was damaged at opening and replaced, tells the user once, in a message
// box over `window` shown from the event loop.
void tell_about_damaged_database(QWidget *window);
// With hardware acceleration on, starts the hardware encoder test of codecs not tested yet, off the
// GUI thread, so that the first conversion finds the answer.
void start_hardware_encoder_check();
// Asks ffmpeg for its encoders off the GUI thread, so that the first conversion finds the answer.
void start_encoder_list();
// Configures the analytics client (client id created once) and sends the start events.
void start_analytics();
// Builds the source-text table and installs the remembered language.
void install_remembered_language();
