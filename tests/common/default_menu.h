// The default menu.ini exactly as the launcher must write it, shared by the unit and the
// end-to-end tests.
#pragma once

// The default file as it must land on disk: 25 lines in code page 1252.
static const char DefaultMenuFile[] =
    "; KQ LUMENTA - configuraci\xF3n del men\xFA\r\n"
    "; Edita las rutas con el Bloc de notas y guarda.\r\n"
    "; Formato de cada l\xEDnea:  ruta|texto del bot\xF3n\r\n"
    "\r\n"
    "[menu]\r\n"
    "iconos=1\r\n"
    "carpeta=C:\\KQ-lumenta-XP\r\n"
    "etiqueta_carpeta=Abrir carpeta KQ-lumenta-XP\r\n"
    "\r\n"
    "[programas]\r\n"
    "1=C:\\Archivos de Programa\\EOBD Facile\\EOBD Facile.exe|KQ-EOBD F\xE1" "cil\r\n"
    "2=C:\\Archivos de Programa\\FORScan\\FORScan.exe|KQ-FORScan\r\n"
    "3=C:\\Archivos de Programa\\VCDS-Lite\\VCDS-Lite.exe|KQ-VCDS-Lite\r\n"
    "4=C:\\Archivos de Programa\\Multiecuscan\\Multiecuscan.exe|KQ-Multiecuscan\r\n"
    "5=C:\\Archivos de Programa\\DDT4All\\DDT4All.exe|KQ-DDT4All\r\n"
    "6=C:\\KQ-lumenta-XP\\RU-Deduzozoz.exe|RU-Deduzozoz\r\n"
    "\r\n"
    "[archivos]\r\n"
    "1=C:\\KQ-lumenta-XP\\Tabla_Lecturas.txt|KQ-Tabla Lecturas\r\n"
    "2=C:\\KQ-lumenta-XP\\Conector_OBD.txt|KQ-Conector OBD\r\n"
    "3=C:\\KQ-lumenta-XP\\Manual_Breve.txt|KQ-Manual Breve\r\n"
    "4=C:\\KQ-lumenta-XP\\Manual_Programas.txt|KQ-Manual Programas\r\n"
    "5=C:\\KQ-lumenta-XP\\Avisos_Clave.txt|KQ-Avisos Clave\r\n"
    "6=C:\\KQ-lumenta-XP\\Manual_Puertos_Portatil.txt|KQ-Puertos\r\n"
    "7=C:\\KQ-lumenta-XP\\Calculos.html|KQ-Calculos\r\n";
