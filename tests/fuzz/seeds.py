#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into tests/fuzz/corpus/<target>/.

Each seed is one edge case of a routine, encoded the way its harness reads the fuzzer's
bytes (fuzz_support.h): numbers little-endian, a text as a two-byte length followed by that
many UTF-16 units. Run it again after changing a harness's input layout; it rewrites only
the files named here and leaves every other input (faults found and fixed) in place.
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def u8(v):
    return struct.pack('<B', v)


def u16(v):
    return struct.pack('<H', v)


def u32(v):
    return struct.pack('<I', v)


def units(s):
    return s.encode('utf-16-le')


def text(s):
    """A text field: its length in units, then the units."""
    return u16(len(s.encode('utf-16-le')) // 2) + units(s)


def filler(n):
    """A last text field of n units given by its length alone: the harness goes on with a..z."""
    return u16(n)


def rep(c, n):
    return c * n


DEFAULT_PROGRAMS = [
    ('C:\\Archivos de Programa\\EOBD Facile\\EOBD Facile.exe', 'KQ-EOBD F\u00e1cil'),
    ('C:\\Archivos de Programa\\FORScan\\FORScan.exe', 'KQ-FORScan'),
    ('C:\\Archivos de Programa\\VCDS-Lite\\VCDS-Lite.exe', 'KQ-VCDS-Lite'),
    ('C:\\Archivos de Programa\\Multiecuscan\\Multiecuscan.exe', 'KQ-Multiecuscan'),
    ('C:\\Archivos de Programa\\DDT4All\\DDT4All.exe', 'KQ-DDT4All'),
    ('C:\\KQ-lumenta-XP\\RU-Deduzozoz.exe', 'RU-Deduzozoz'),
]
DEFAULT_DOCUMENTS = [
    ('C:\\KQ-lumenta-XP\\Tabla_Lecturas.txt', 'KQ-Tabla Lecturas'),
    ('C:\\KQ-lumenta-XP\\Conector_OBD.txt', 'KQ-Conector OBD'),
    ('C:\\KQ-lumenta-XP\\Manual_Breve.txt', 'KQ-Manual Breve'),
    ('C:\\KQ-lumenta-XP\\Manual_Programas.txt', 'KQ-Manual Programas'),
    ('C:\\KQ-lumenta-XP\\Avisos_Clave.txt', 'KQ-Avisos Clave'),
    ('C:\\KQ-lumenta-XP\\Manual_Puertos_Portatil.txt', 'KQ-Puertos'),
    ('C:\\KQ-lumenta-XP\\Calculos.html', 'KQ-Calculos'),
]
DEFAULT_ENTRIES = DEFAULT_PROGRAMS + DEFAULT_DOCUMENTS
DEFAULT_FOLDER = 'C:\\KQ-lumenta-XP'
DEFAULT_FOLDER_LABEL = 'Abrir carpeta KQ-lumenta-XP'
LONGEST_ENTRIES = [(rep(chr(0x41 + i), 259), rep(chr(0x61 + i), 63)) for i in range(13)]


def append(mode, capacity, start, source, no_nul=False):
    filled = capacity if no_nul else len(start)
    return u8(mode) + u16(capacity - 1) + u16(filled) + units(start) + text(source)


def menu_config(entries, folder, label):
    data = b''
    for path, entry_label in entries:
        data += text(path) + text(entry_label)
    return data + text(folder) + text(label)


SEEDS = {
    'append_text': {
        'abc_defg_cap5': append(0, 5, 'abc', 'defg'),
        'abc_defg_cap8': append(0, 8, 'abc', 'defg'),
        'cap1_anything': append(0, 1, '', 'anything'),
        'empty_source': append(0, 5, 'abc', ''),
        'no_nul_cap4': append(0, 4, 'abcd', 'xyz', no_nul=True),
        'copy_cut': append(1, 6, 'old text', 'replacement'),
        'copy_fits': append(1, 64, 'x', 'KQ-EOBD F\u00e1cil'),
        'surrogate_cut': append(0, 4, 'ab', '\U0001F697x'),
        'report_capacity_long_source': u8(0) + u16(3199) + u16(0) + filler(8192),
    },
    'join_path': {
        'folder_and_name': text(DEFAULT_FOLDER) + text('Instaladores'),
        'empty_directory': text('') + text('x'),
        'directory_with_backslash': text('C:\\') + text('x'),
        'directory_250': text(rep('d', 250)) + text('menu.ini'),
        'directory_251': text(rep('d', 251)) + text('menu.ini'),
        'directory_258': text(rep('d', 258)) + text('menu.ini'),
        'directory_259': text(rep('d', 259)) + text('menu.ini'),
        'directory_400': text(rep('d', 400)) + text('menu.ini'),
        'long_name': text('C:') + filler(600),
    },
    'format_unsigned': {
        'zero': u32(0),
        'ten': u32(10),
        'nine': u32(9),
        'largest': u32(4294967295),
        'billion': u32(1000000000),
    },
    'menu_value': {
        name: text('C:\\old.exe') + text('Old') + text(value)
        for name, value in {
            'path_only': 'C:\\Herramientas\\otro.exe',
            'label_only': '|Mi texto',
            'path_and_bar': 'C:\\Herramientas\\otro.exe|',
            'empty': '',
            'bar_only': '|',
            'two_bars': 'a|b|c',
            'blanks_kept': 'C:\\x.exe | Texto',
            'path_259': rep('p', 259),
            'path_260': rep('p', 260),
            'path_300_label_100': rep('p', 300) + '|' + rep('l', 100),
            'label_63': 'p|' + rep('l', 63),
            'label_64': 'p|' + rep('l', 64),
            'value_339': rep('p', 200) + '|' + rep('l', 138),
            'value_340': rep('p', 339) + '|x',
            'value_1000': rep('p|', 500),
            'cp1252_high': 'C:\\\u20ac\u00e1\u00f1\u00ff.exe|\u00c1rbol \u2122',
        }.items()
    },
    'default_menu_text': {
        'built_in_defaults': menu_config(DEFAULT_ENTRIES, DEFAULT_FOLDER, DEFAULT_FOLDER_LABEL),
        'every_field_at_its_limit': menu_config(LONGEST_ENTRIES, rep('F', 259), rep('f', 63)),
        'empty_fields': menu_config([('', '')] * 13, '', ''),
    },
}


def clock(year, month, day, hour, minute, memory=None):
    return u16(year) + u16(month) + u16(day) + u16(hour) + u16(minute) + u8(memory is not None) + u32(memory or 0)


def install(present_bits, entries, folder, label_of_folder=None):
    data = u16(present_bits)
    for i, (path, label) in enumerate(entries):
        if i == 6:
            data += text(folder)
        data += text(path) + text(label)
    return data


def serial(opened, values):
    """values: (kind, name, data bytes) with kind 0x10 a REG_SZ value, 0x80 a REG_DWORD one,
    0x0F the end of the list and 0x0E a value too long for the buffers."""
    data = u8(0 if opened else 1)
    for kind, name, raw in values:
        data += u8(kind) + text(name) + u16(len(raw)) + raw + (b'\0' if len(raw) % 2 else b'')
    return data


def sz(s):
    return (s + '\0').encode('utf-16-le')


MISSING_PROGRAM = 'No se encontr\u00f3 el programa. Verifica que est\u00e9 instalado.\r\n\r\nRuta esperada:\r\n'
MISSING_FILE = ('Archivo no encontrado. Verifica que est\u00e9 en la carpeta C:\\KQ-lumenta-XP'
                '\r\n\r\nRuta esperada:\r\n')
DEVICE = '\\Device\\Serial0'

SEEDS.update({
    'clock_text': {
        'morning_with_memory': clock(2026, 3, 3, 9, 5, 512),
        'without_memory': clock(2026, 2, 1, 7, 5),
        'no_free_memory': clock(2026, 12, 31, 23, 59, 0),
        'largest_values': clock(65535, 65535, 65535, 65535, 65535, 4294967295),
        'fields_over_99': clock(1, 100, 250, 123, 999, 10),
    },
    'notepad_parameters': {
        'path_with_spaces': text('C:\\KQ-lumenta-XP\\Tabla Lecturas.txt'),
        'empty_path': text(''),
        'path_259': text(rep('p', 259)),
        'path_265': text(rep('p', 265)),
        'path_266': text(rep('p', 266)),
        'path_1000': filler(1000),
    },
    'print_parameters': {
        'manual': text('C:\\KQ-lumenta-XP\\Manual_Breve.txt'),
        'empty_path': text(''),
        'path_259': text(rep('p', 259)),
        'path_262': text(rep('p', 262)),
        'path_263': text(rep('p', 263)),
        'path_1000': filler(1000),
    },
    'missing_message': {
        'program_259': text(MISSING_PROGRAM) + text(rep('p', 259)),
        'document': text(MISSING_FILE) + text('C:\\KQ-lumenta-XP\\Calculos.html'),
        'message_519': text(rep('m', 519)) + text('C:\\x.exe'),
        'both_long': text(rep('m', 400)) + filler(1000),
    },
    'help_page_paths': {
        'defaults': text(DEFAULT_FOLDER) + text('C:\\Taller'),
        'empty': text('') + text(''),
        'folder_259': text(rep('f', 259)) + text(rep('d', 259)),
        'folder_236': text(rep('f', 236)) + text(rep('d', 236)),
        'folder_247': text(rep('f', 247)) + text(rep('d', 248)),
        'folder_400': text(rep('f', 400)) + filler(400),
    },
    'about_text': {
        'day_below_ten': text('Nov  9 2026') + text('C:\\KQ-lumenta-XP\\menu.ini'),
        'path_259': text('Mar 21 2026') + text(rep('p', 259)),
        'empty': text('') + text(''),
        'path_1000': text(rep('d', 31)) + filler(1000),
    },
    'install_check': {
        'all_present': install(0x3FFF, DEFAULT_ENTRIES, DEFAULT_FOLDER),
        'nothing_present': install(0, DEFAULT_ENTRIES, DEFAULT_FOLDER),
        'one_program_missing': install(0x3FFF & ~0x2, DEFAULT_ENTRIES, DEFAULT_FOLDER),
        'longest_report': install(0, LONGEST_ENTRIES, rep('F', 259)),
        'folder_missing_only': install(0x3FFF & ~0x40, DEFAULT_ENTRIES, DEFAULT_FOLDER),
    },
    'serial_ports': {
        'key_missing': serial(False, []),
        'no_values': serial(True, [(0x0F, '', b'')]),
        'one_port': serial(True, [(0x10, DEVICE, sz('COM1')), (0x0F, '', b'')]),
        'dword_then_port': serial(True, [(0x80, 'x', b'\1\0\0\0'), (0x10, DEVICE, sz('COM3')), (0x0F, '', b'')]),
        'too_long_at_2': serial(True, [(0x10, DEVICE, sz('COM1')), (0x10, '\\Device\\Serial1', sz('COM2')),
                                       (0x0E, '', b''), (0x10, 'late', sz('COM9'))]),
        'too_long_at_0': serial(True, [(0x0E, '', b''), (0x10, DEVICE, sz('COM1'))]),
        'data_without_nul': serial(True, [(0x10, DEVICE, 'C'.encode('utf-16-le') * 128), (0x0F, '', b'')]),
        'odd_byte_count': serial(True, [(0x10, DEVICE, 'COM4'.encode('utf-16-le') + b'5'), (0x0F, '', b'')]),
        'thirty_two_long_ports': serial(True, [(0x10, rep('n', 127), ('P' * 127 + '\0').encode('utf-16-le'))] * 33),
    },
})

def main():
    only = set(sys.argv[1:])
    for target, seeds in SEEDS.items():
        if only and target not in only:
            continue
        folder = os.path.join(HERE, 'corpus', target)
        os.makedirs(folder, exist_ok=True)
        for name, data in seeds.items():
            with open(os.path.join(folder, name), 'wb') as f:
                f.write(data)


if __name__ == '__main__':
    main()
