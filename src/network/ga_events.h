#pragma once

#include <QString>

// Analytics events for properties of imported and exported files; each sends one event name.
void ga_send_event_import_file_suffix(const QString &suffix);
void ga_send_event_export_file_suffix(const QString &suffix);
void ga_send_event_import_file_size(long long size);
void ga_send_event_import_file_resolution(int width, int height);
void ga_send_event_import_gif_file_resolution(int width, int height);
void ga_send_event_export_file_resolution(int width, int height);

// The names the functions above send; empty when none is sent.
QString ga_import_file_suffix_event(const QString &suffix);
QString ga_export_file_suffix_event(const QString &suffix);
QString ga_import_file_size_event(long long size);
QString ga_import_file_resolution_event(int width, int height);
QString ga_import_gif_file_resolution_event(int width, int height);
QString ga_export_file_resolution_event(int width, int height);
