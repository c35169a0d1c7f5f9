#pragma once

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "EmpresaActual.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// Opens a new, empty SQLite company in the folder for a program that draws windows: the
// workstation's settings kept in the folder, the program's two connections on one file (the
// browse grids read through the data connection, the records through the management one) with
// every registered table created, and the windows' behaviour installed. Tables of other modules
// are registered before the call. Tells on stderr why it could not.
inline bool AbroEmpresaDeCaptura(const QTemporaryDir &empresa)
{
    qputenv("TMOX_REGISTRO", empresa.filePath(QStringLiteral("puesto.ini")).toLocal8Bit());
    DirectorioEmpresaActual = empresa.path() + QLatin1Char('/');
    TablasComunes::Registro();
    TablasRegistros::Registro();
    TablasSeguridad::Registro();
    ConstantesInicio::CreoConexiones();
    // The connection opens an existing file only: the company starts as an empty one.
    const QString base = empresa.filePath(QStringLiteral("empresa.db"));
    if (QFile archivo(base); !archivo.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "no se creó %s\n", qPrintable(base));
        return false;
    }
    for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get()}) {
        ConfiguroConexionDePrueba(*cn, MotorDePrueba::Sqlite, base);
        cn->DirectorioEmpresa = DirectorioEmpresaActual;
        if (!cn->OpenDB(QStringLiteral("Captura"))) {
            std::fprintf(stderr, "%s\n", qPrintable(cn->ErrDescription()));
            return false;
        }
    }
    if (!Esquema::CreoTablasFaltantes(*ConexionGestion)) {
        std::fprintf(stderr, "%s\n", qPrintable(ConexionGestion->ErrDescription()));
        return false;
    }
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasBaseDatos::Base().CONCATENACION = ConexionGestion->Concatenacion;
    RutinasGenerales::InstaloComportamientoVentanas();
    return true;
}

// The entries of a section ("C", "I", "P") of voucher format "1" in the open company's coded
// table, numbered from 001.
inline void FormatoDeCaptura(const char *seccion, const QStringList &entradas)
{
    for (int i = 0; i < entradas.size(); ++i)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString(QStringLiteral("SI6411") + QLatin1String(seccion) +
                                 QString::number(i + 1).rightJustified(3, u'0')),
                         entradas.at(i)});
}

// Draws the window once the event loop has laid it out and painted it (after `espera`
// milliseconds), and saves the drawing as a PNG image; false when the image could not be saved.
// The loop ends without asking the windows to close, so that a window that refuses its close
// box, or one drawn again on another tab, stays as it is.
inline bool GuardoCaptura(QWidget &ventana, const QString &archivo, int espera = 300)
{
    bool bien = false;
    QTimer::singleShot(espera, &ventana, [&] {
        bien = ventana.grab().save(archivo, "PNG");
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    return bien;
}
