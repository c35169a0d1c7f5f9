#pragma once

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "EmpresaActual.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

// The rows a benchmark makes: as many as TMOX_BENCH_FILAS says (a million shows a run's memory
// stays flat in its size), else `porOmision`.
inline int FilasDelBenchmark(int porOmision)
{
    bool bien = false;
    const int n = qEnvironmentVariableIntValue("TMOX_BENCH_FILAS", &bien);
    return bien && n > 0 ? n : porOmision;
}

// The program's two connections on the case's database, opened, with every registered table
// created and the base ini's settings taken from the engine, transactions on; false, with the
// error, when the database cannot be made. A fatal database error ends the process with its
// status as it ends the program, but at once: the exit's destructors would run with the case
// still on the stack, and the companies a benchmark keeps in its globals would clear program
// globals that the exit destroyed before them (a double free).
inline bool AbroEmpresaDelMotor(BaseDePrueba &base, QString &error)
{
    Sistema::reemplazoFinDelPrograma([](int codigo) {
        std::fflush(nullptr);
        std::_Exit(codigo);
    });
    ConstantesInicio::CreoConexiones();
    for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get()}) {
        base.configuro(*cn);
        cn->MostrarErrores = false;
    }
    DirectorioEmpresaActual = base.carpeta();
    if (!base.lista() || !ConexionGestion->OpenDB() || !ConexionGestionData->OpenDB() ||
        !Esquema::CreoTablasFaltantes(*ConexionGestion)) {
        error = ConexionGestion->ErrDescription();
        return false;
    }
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    RutinasBaseDatos::Base().FORMATOFECHA = ConexionGestion->FormatoFecha;
    RutinasBaseDatos::Base().FECHA = ConexionGestion->EntrecomilladorFecha;
    RutinasBaseDatos::Base().CONCATENACION = ConexionGestion->Concatenacion;
    return true;
}

// A FUNCION of the coded table: 100 blanks with each text written from its position (from 1).
inline QString FilaDeTablas(std::initializer_list<std::pair<int, const char *>> campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
    return f;
}

// The coded rows (key and FUNCION) written on the connection; false at the first that fails.
template <class Filas> bool GraboFilasTablas(clsConexion &cn, const Filas &filas)
{
    for (const auto &[clave, funcion] : filas)
        if (!cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                        QVariantList{QString::fromLatin1(clave), funcion}))
            return false;
    return true;
}

// "INSERT INTO `destino` SELECT `columnas`" over the numbers 0 to n - 1 as I, by the engine's
// own series: a recursive table on SQLite, generate_series on PostgreSQL.
inline QString InsertoEnSerie(bool sqlite, const QString &destino, const QString &columnas, int n)
{
    // One pass of arg: the columns may hold a '%' of their own.
    return sqlite
               ? QStringLiteral("INSERT INTO %1 WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL "
                                "SELECT I + 1 FROM N WHERE I < %2) SELECT %3 FROM N WHERE I < %2")
                     .arg(destino, QString::number(n), columnas)
               : QStringLiteral("INSERT INTO %1 SELECT %3 FROM generate_series(0, %2) AS N(I)")
                     .arg(destino, QString::number(n - 1), columnas);
}

// The integer expression as text of `ancho` digits, zero-filled, on the engine.
inline QString NumeroEnSerie(bool sqlite, const QString &expresion, int ancho)
{
    const QString n = QString::number(ancho);
    if (sqlite)
        return QStringLiteral("printf('%0") + n + QStringLiteral("d', ") + expresion +
               QLatin1Char(')');
    return QStringLiteral("lpad(CAST(") + expresion + QStringLiteral(" AS TEXT), ") + n +
           QStringLiteral(", '0')");
}

// The statements run in order on the company connection; false at the first that fails, with
// its error.
inline bool CorroSentencias(const QStringList &sentencias, QString &error)
{
    QSqlQuery q(ConexionGestion->ConexionActiva());
    for (const QString &s : sentencias)
        if (!q.exec(s)) {
            error = q.lastError().text();
            return false;
        }
    return true;
}

// A company of the case's engine for a comparison of the program with prepared statements
// doing its work: the program's connections open when `abierta` (else `error` says why) and the
// baseline's own connection (`piso`) set on the same database, not opened; the company that
// derives from it fills its rows and sets `lista` once it is ready.
struct EmpresaConPiso
{
    BaseDePrueba base;
    clsConexion piso;
    bool abierta = false;
    bool lista = false;
    QString error;

    explicit EmpresaConPiso(MotorDePrueba motor) : base(motor)
    {
        abierta = AbroEmpresaDelMotor(base, error);
        if (!abierta)
            return;
        base.configuro(piso);
        piso.MostrarErrores = false;
    }
};

// The program's connections closed, before the application their drivers belong to ends.
inline void CierroConexionesDelPrograma()
{
    ConexionGestion.reset();
    ConexionGestionData.reset();
    ConexionContabilidad.reset();
    ConexionContabilidadData.reset();
}
