#pragma once

// The article import of the consolidator reading an intermediate file that came from outside, as
// a workstation reads it: the file opened for import, its articles brought into the company.
// Whatever the file holds (not a database, truncated, a table or a key column missing, values of
// any kind), the run ends and the program goes on, and the company holds exactly the articles
// the run counted as added.

#include "ActualizacionArticulos.h"
#include "BaseTemporaria.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "Dialogos.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "clsConexion.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace ImportacionTemporaria {

// The answers of a workstation that imports whatever it is given: the file's origin accepted, a
// row whose save fails given up, every message taken.
inline Dialogos::Respuesta Respondo(const Dialogos::Mensaje &m)
{
    if (m.botones == Dialogos::Botones::SiNo)
        return m.texto.contains(QStringLiteral("¿Continúa?")) ? Dialogos::Respuesta::Si
                                                              : Dialogos::Respuesta::No;
    if (m.botones == Dialogos::Botones::ReintentarCancelar)
        return Dialogos::Respuesta::Cancelar;
    return Dialogos::Respuesta::Aceptar;
}

// The articles of the company.
inline int Articulos()
{
    Recordset rst;
    if (!ConexionGestion->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ARTICULO"), {}, rst, 1,
                                        2, QStringLiteral("Articulos")) ||
        rst.Eof())
        return -1;
    const int n = rst.Fields(0).toInt();
    ConexionGestion->CloseRecordset(rst);
    return n;
}

// `archivo` written as the intermediate database of `carpeta` (ending in "/") and imported into
// the open company, emptied of articles first; the dialogs are answered by the caller (as
// `Respondo` answers them). False when the company then holds other than the articles the run
// counted as added.
inline bool Importo(const QString &carpeta, QByteArrayView archivo)
{
    clsConexion &temporaria = *Consolidador::ConexionTemporaria;
    temporaria.CloseDB();
    if (!ConexionGestion->Execute(QStringLiteral("DELETE FROM ARTICULO")))
        return false;
    const QString ruta = carpeta + QStringLiteral("TMO7TMO7.MDB");
    // A journal left beside the file by an earlier run would be read as part of it.
    QFile::remove(ruta + QStringLiteral("-wal"));
    QFile::remove(ruta + QStringLiteral("-shm"));
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(archivo.data(), archivo.size()) != archivo.size())
            return false;
    }
    int altas = 0;
    if (Consolidador::AbroBaseTemporariaEn(QStringLiteral("A"), carpeta)) {
        Consolidador::ActualizacionArticulos importacion;
        Consolidador::PasoImportacion paso(QStringLiteral("Actualización de Articulos"));
        paso.Corro(importacion.Paso());
        altas = importacion.Altas();
    }
    temporaria.CloseDB();
    return Articulos() == altas;
}

} // namespace ImportacionTemporaria
