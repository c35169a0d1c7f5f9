#pragma once

#include "BaseTemporaria.h"
#include "ConexionesConsolidador.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "ImportacionTemporaria.h"
#include "ListadoDePrueba.h"
#include "ListadoNovedades.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "RutasDePrueba.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A novelties listing as written by hand from its layout, kept beside the tests.
inline QByteArray ListadoEsperado(const QString &nombre)
{
    QFile archivo(
        RutasDePrueba::DelArbol(QStringLiteral("tests/consolidator/esperados/") + nombre));
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << archivo.fileName().toStdString();
    return archivo.readAll();
}

// What a master-data import lists: the title's subject, the column heading and the spreadsheet's
// column titles.
struct ListadoDeImportacion
{
    QString que;
    QString cabecera;
    QStringList columnas;
};

// A master-data import run and listed on the output it is given, as its window lists it: each
// novelty's line and cells from `Importacion::LineaNovedad`, then the totals; `fin` is how the
// run ended.
template <class Importacion>
ListadoDePrueba::Imprimo ImprimoImportacion(Importacion &importacion,
                                            const ListadoDeImportacion &listado,
                                            Consolidador::PasoImportacion::Fin &fin)
{
    return [&importacion, listado, &fin](RegistroListado &r) {
        Consolidador::ListadoNovedades novedades(
            r, Consolidador::ListadoNovedades::Titulo(listado.que), listado.cabecera,
            listado.columnas);
        Consolidador::PasoImportacion paso(QStringLiteral("Actualización de ") + listado.que);
        paso.AlNovedad([&novedades, &importacion](const Recordset &fila, const QString &novedad) {
            QStringList celdas;
            novedades.Linea(importacion.LineaNovedad(fila, novedad, celdas), celdas);
        });
        fin = paso.Corro(importacion.Paso());
        novedades.TotalesMaestro(importacion.Modificados(), importacion.Altas());
        return novedades.Termino(fin == Consolidador::PasoImportacion::Fin::Terminado);
    };
}

// The rows of a sheet, their cells as text joined by "|".
inline QStringList FilasDeCeldas(const LibroDeCalculo::Celdas &celdas)
{
    QStringList filas;
    for (const QList<QVariant> &fila : celdas) {
        QStringList textos;
        for (const QVariant &celda : fila)
            textos << celda.toString();
        filas << textos.join(QLatin1Char('|'));
    }
    return filas;
}

// A company on the test's engine and an intermediate database in a folder of the test's own,
// its connection made but not opened; messages only as the test expects them.
class TemporariaDePrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(carpeta.isValid());
        Consolidador::ConexionTemporaria = std::make_unique<clsConexion>();
        Consolidador::ConexionTemporaria->Nombre = QStringLiteral("Temporaria");
        DirectorioEmpresaActual = base->carpeta();
        Consolidador::DirectorioTemporaria.clear();
        dialogos.soloLosEsperados();
    }
    void TearDown() override
    {
        Consolidador::ConexionTemporaria->CloseDB();
        Consolidador::DirectorioTemporaria.clear();
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }

    // The intermediate database opened in the test's folder: "G" to write, "A" to read.
    bool abroTemporaria(const char *modo)
    {
        return Consolidador::AbroBaseTemporariaEn(QString::fromLatin1(modo),
                                                  carpeta.path() + QLatin1Char('/'));
    }
    void enTemporaria(const QString &sentencia)
    {
        ASSERT_TRUE(Consolidador::ConexionTemporaria->Execute(sentencia))
            << sentencia.toStdString() << ": "
            << Consolidador::ConexionTemporaria->ErrDescription().toStdString();
    }

    // The first column of the rows a query reads of the intermediate database, as text.
    static QStringList deArchivo(const QString &consulta)
    {
        QStringList filas;
        Recordset rst = LecturaDe(*Consolidador::ConexionTemporaria, consulta);
        for (; !rst.Eof(); rst.MoveNext())
            filas << rst.Fields(0).toString();
        return filas;
    }

    // An import step run to its end, the file's origin accepted; its notes as the row's
    // `columna` trimmed, a blank and the note.
    QStringList notasDeImportacion(const QString &titulo,
                                   const Consolidador::PasoImportacion::Paso &paso,
                                   const QString &columna)
    {
        Consolidador::PasoImportacion importacion(titulo);
        QStringList notas;
        importacion.AlNovedad([&notas, &columna](const Recordset &fila, const QString &nota) {
            notas << fila.Texto(columna).trimmed() + QLatin1Char(' ') + nota;
        });
        dialogos.respondo(Dialogos::Respuesta::Si); // the file names no origin
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        EXPECT_EQ(importacion.Corro(paso), Consolidador::PasoImportacion::Fin::Terminado);
        return notas;
    }

    // The answers of a run whose statements fail in turn: the file's origin accepted, a
    // failure told and never mailed, and the row given up when the user is asked.
    static Dialogos::Respuesta RechazoLosFallos(const Dialogos::Mensaje &m)
    {
        return ImportacionTemporaria::Respondo(m);
    }

    QTemporaryDir carpeta;
};
