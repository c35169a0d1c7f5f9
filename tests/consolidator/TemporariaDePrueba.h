#pragma once

#include "BaseTemporaria.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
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

#include <functional>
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

// An import run and listed on the output it is given, as its window lists it: each novelty's
// line and cells from `Importacion::LineaNovedad`, then what `totales` prints; `fin` is how the
// run ended.
template <class Importacion>
ListadoDePrueba::Imprimo
ImprimoConTotales(Importacion &importacion, const ListadoDeImportacion &listado,
                  Consolidador::PasoImportacion::Fin &fin,
                  std::function<void(Consolidador::ListadoNovedades &)> totales)
{
    return [&importacion, listado, &fin, totales](RegistroListado &r) {
        Consolidador::ListadoNovedades novedades(
            r, Consolidador::ListadoNovedades::Titulo(listado.que), listado.cabecera,
            listado.columnas);
        Consolidador::PasoImportacion paso(QStringLiteral("Actualización de ") + listado.que);
        paso.AlNovedad([&novedades, &importacion](const Recordset &fila, const QString &novedad) {
            QStringList celdas;
            novedades.Linea(importacion.LineaNovedad(fila, novedad, celdas), celdas);
        });
        fin = paso.Corro(importacion.Paso());
        totales(novedades);
        return novedades.Termino(fin == Consolidador::PasoImportacion::Fin::Terminado);
    };
}

// A master-data import listed: its totals of rows updated and added.
template <class Importacion>
ListadoDePrueba::Imprimo ImprimoImportacion(Importacion &importacion,
                                            const ListadoDeImportacion &listado,
                                            Consolidador::PasoImportacion::Fin &fin)
{
    return ImprimoConTotales(
        importacion, listado, fin, [&importacion](Consolidador::ListadoNovedades &novedades) {
            novedades.TotalesMaestro(importacion.Modificados(), importacion.Altas());
        });
}

// A document import listed: its totals line in cell `celda`.
template <class Importacion>
ListadoDePrueba::Imprimo ImprimoDocumentos(Importacion &importacion,
                                           const ListadoDeImportacion &listado, int celda,
                                           Consolidador::PasoImportacion::Fin &fin)
{
    return ImprimoConTotales(importacion, listado, fin,
                             [&importacion, celda](Consolidador::ListadoNovedades &novedades) {
                                 novedades.Totales(importacion.Totales(), celda);
                             });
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

    // Voucher codes of the company: the name in 15 characters, then the kind.
    void codigosDeComprobante(const QStringList &codigos)
    {
        for (const QString &codigo : codigos)
            filaTablas(QStringLiteral("SI121") + codigo,
                       QStringLiteral("Comprobante").leftJustified(15) + codigo);
    }
    // A sale condition of the company: the name in 30 characters, then the flag.
    void condicionDeVenta(const QString &codigo, const QString &nombre, const QString &marca)
    {
        filaTablas(QStringLiteral("SI08") + codigo, nombre.leftJustified(30) + marca);
    }

    // The novelties listing of a document import run to its end for the company "Empresa
    // Destino S.A." on the listing date of the tests, the file's origin accepted; compared with
    // the listing written by hand in `esperado`.
    template <class Importacion>
    void listoComoElEsperado(Importacion &importacion, const ListadoDeImportacion &listado,
                             int celda, const QString &esperado)
    {
        DatosGenerales.NombreEmpresa = QStringLiteral("Empresa Destino S.A.");
        dialogos.respondo(Dialogos::Respuesta::Si); // the file names no origin
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        Consolidador::PasoImportacion::Fin fin = Consolidador::PasoImportacion::Fin::Interrumpido;
        bool impreso = false;
        const std::optional<QByteArray> texto =
            ListadoDePrueba::EnTexto(carpeta.filePath(QStringLiteral("novedades.txt")),
                                     ImprimoDocumentos(importacion, listado, celda, fin), impreso);
        DatosGenerales.NombreEmpresa.clear();
        EXPECT_EQ(fin, Consolidador::PasoImportacion::Fin::Terminado);
        ASSERT_TRUE(texto && impreso);
        EXPECT_EQ(*texto, ListadoEsperado(esperado));
    }

    // Each statement a document's import runs on the company failing in turn, from the row's
    // labels on, on a file that holds that document alone: `corro` runs the import on the step
    // it is given and answers how many documents it added. Each failure must leave the company
    // as it was (`estado`) and add nothing; the next run, failing nothing, adds it. The
    // statements are first counted on a run that fails nothing, which `deshago` undoes. Reads of
    // the coded table are left out: one that cannot be read is the program's fatal end, not the
    // document's failure. The answer is how many statements failed in turn.
    int fallaCadaSentencia(const std::function<int(Consolidador::PasoImportacion &)> &corro,
                           const std::function<QStringList()> &estado,
                           const std::function<void()> &deshago)
    {
        dialogos.respondoPor(&RechazoLosFallos);
        const QStringList antes = estado();
        // The failing connection from the row's first label on, `enesima` its failing
        // statement.
        const auto conFalla = [&corro](int enesima, std::unique_ptr<ConexionQueFalla> &falla) {
            Consolidador::PasoImportacion paso(QStringLiteral("Importación"));
            paso.AlMostrar([&](int etiqueta, const QString &texto) {
                if (etiqueta == 0 && !texto.isEmpty() && !falla)
                    falla = std::make_unique<ConexionQueFalla>(*ConexionGestion, enesima);
            });
            const int altas = corro(paso);
            return altas;
        };
        QStringList sentencias;
        {
            std::unique_ptr<ConexionQueFalla> cuenta;
            EXPECT_EQ(conFalla(1000000, cuenta), 1);
            if (!cuenta)
                return 0;
            sentencias = cuenta->sentencias();
        }
        deshago();
        EXPECT_EQ(estado(), antes);
        int fallidas = 0;
        for (int enesima = 1; enesima <= sentencias.size(); ++enesima) {
            if (sentencias[enesima - 1].contains(QStringLiteral("TABLAS")))
                continue;
            SCOPED_TRACE(sentencias[enesima - 1].toStdString());
            std::unique_ptr<ConexionQueFalla> falla;
            EXPECT_EQ(conFalla(enesima, falla), 0);
            EXPECT_TRUE(falla && falla->fallo());
            falla.reset();
            EXPECT_EQ(estado(), antes);
            ++fallidas;
        }
        std::unique_ptr<ConexionQueFalla> ninguna;
        EXPECT_EQ(conFalla(1000000, ninguna), 1);
        dialogos.respondoPor({});
        return fallidas;
    }

    // The answers of a run whose statements fail in turn: the file's origin accepted, a
    // failure told and never mailed, and the row given up when the user is asked.
    static Dialogos::Respuesta RechazoLosFallos(const Dialogos::Mensaje &m)
    {
        return ImportacionTemporaria::Respondo(m);
    }

    QTemporaryDir carpeta;
};
