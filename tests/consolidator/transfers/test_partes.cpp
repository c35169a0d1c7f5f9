// The customer and supplier steps, the company on SQLite and on PostgreSQL: the export of a
// range with the companions of the same range, the import that compares customers and copies
// suppliers and replaces the companions of every party it touched, a file whose export did
// not end, a party refused whole, each statement of a party's import failing in turn, the
// listing, and the round trip through the windows.

#include "ActualizacionPartes.h"
#include "BaseTemporaria.h"
#include "ConexionQueFalla.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "FRMActualizacionPartes.h"
#include "FRMGeneracionPartes.h"
#include "FRMPathBD.h"
#include "GeneracionPartes.h"
#include "InicioConsolidador.h"
#include "LibroDeCalculo.h"
#include "ListadoDePrueba.h"
#include "ListadoNovedades.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TemporariaDePrueba.h"
#include "Traspasos.h"
#include "VentanaPaso.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <utility>

namespace {

using Consolidador::ActualizacionPartes;
using Consolidador::ConexionTemporaria;
using Consolidador::GeneracionPartes;
using Consolidador::LadoParte;
using Consolidador::PasoExportacion;
using Consolidador::PasoImportacion;

// Exports customers and suppliers with their perceptions and e-mails to an intermediate file,
// imports them back and compares the rows left on each side. The fixture writes company rows
// through small helpers that take the side, reads either database as sorted lines of text, and
// runs both steps with their dialog answers queued beforehand. Import tests start from
// preparoImportacion, which exports a company, changes it and reopens the file for import. The
// listing tests print that same import to text or cells, and the last ones go through the windows.
const LadoParte *const kLados[] = {&LadoParte::Clientes(), &LadoParte::Proveedores()};

// Each helper takes a LadoParte, which supplies the names of the tables and of the party column,
// so one test body serves customers and suppliers alike.
class PartesDelConsolidador : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        // These are globals that outlive the test, so whatever is set here or in a test body is
        // cleared in TearDown.
        EmpresaActual = QStringLiteral("Prueba");
        DatosGenerales.Cuit = QStringLiteral("30-1");
        // One level of seven characters on both sides.
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        ASSERT_TRUE(abroTemporaria("G"));
    }
    // Clears the globals before the base fixture is taken down, so the next test does not inherit
    // this company's name or code structures.
    void TearDown() override
    {
        DatosGenerales.EstructuraClientes.clear();
        DatosGenerales.EstructuraProveedores.clear();
        DatosGenerales.Cuit.clear();
        DatosGenerales.NombreEmpresa.clear();
        EmpresaActual.clear();
        TemporariaDePrueba::TearDown();
    }

    // The values go into the SQL text as they come, so a caller doubles any quote: O''Brien is
    // stored as O'Brien.
    void parte(const LadoParte &l, const QString &numero, const QString &nombre)
    {
        ejecuto(QStringLiteral("INSERT INTO %1 (NUMERO,RAZONSOC) VALUES ('%2','%3')")
                    .arg(l.tabla, numero, nombre));
    }
    // The party's number is in l.columna here, whereas the master table calls it NUMERO.
    void correo(const LadoParte &l, const QString &numero, const QString &tipo,
                const QString &direccion)
    {
        ejecuto(QStringLiteral("INSERT INTO %1 (%2,TIPO,EMAIL) VALUES ('%3','%4','%5')")
                    .arg(l.correos, l.columna, numero, tipo, direccion));
    }
    // The rate is a fixed 1.5. The text made by estado does not include it, so a comparison rests
    // on party and jurisdiction only.
    void percepcion(const LadoParte &l, const QString &numero, const QString &jurisdiccion)
    {
        ejecuto(QStringLiteral("INSERT INTO %1 (%2,JURISDICCION,ALICUOTALOCAL) VALUES "
                               "('%3','%4',1.5)")
                    .arg(l.percepciones, l.columna, numero, jurisdiccion));
    }
    // Empties the tables that the export itself names for the side, so a test can start the same
    // side over without key clashes.
    void vacio(const LadoParte &l)
    {
        for (const QString &tabla : GeneracionPartes::Tablas(l))
            ejecuto(QStringLiteral("DELETE FROM ") + tabla);
    }

    // The side's three tables, in the company or the file, as "master: N name", "correo: N
    // kind address", "percepcion: N jurisdiction".
    static QStringList estado(clsConexion &cn, const LadoParte &l)
    {
        QStringList filas;
        // Turns each row of a query into one line, prefixed with its kind. Fields are trimmed so
        // that padding kept by a column does not make the two databases differ.
        const auto leo = [&](const QString &que, const QString &consulta) {
            Recordset rst = LecturaDe(cn, consulta);
            for (; !rst.Eof(); rst.MoveNext()) {
                QStringList campos;
                for (int i = 0; i < rst.FieldCount(); ++i)
                    campos << rst.Fields(i).toString().trimmed();
                filas << que + QStringLiteral(": ") + campos.join(QLatin1Char(' '));
            }
        };
        // Masters come first, then e-mails, then perceptions, each sorted by its key. Expected
        // lists must follow this order, since they are compared line by line.
        leo(QStringLiteral("parte"),
            QStringLiteral("SELECT NUMERO, RAZONSOC FROM %1 ORDER BY NUMERO").arg(l.tabla));
        leo(QStringLiteral("correo"),
            QStringLiteral("SELECT %2, TIPO, EMAIL FROM %1 ORDER BY %2, TIPO")
                .arg(l.correos, l.columna));
        leo(QStringLiteral("percepcion"),
            QStringLiteral("SELECT %2, JURISDICCION FROM %1 ORDER BY %2, JURISDICCION")
                .arg(l.percepciones, l.columna));
        return filas;
    }
    static QStringList empresa(const LadoParte &l) { return estado(*ConexionGestion, l); }
    static QStringList archivo(const LadoParte &l) { return estado(*ConexionTemporaria, l); }

    // The export of a range; the keep-data question, when the file holds rows, answered by
    // clearing them.
    PasoExportacion::Fin exporto(const LadoParte &l, const QString &desde = {},
                                 const QString &hasta = {}, PasoExportacion *paso = nullptr)
    {
        // A caller that needs to watch or cancel the step passes its own; otherwise a local one
        // serves for this run.
        PasoExportacion propio(QStringLiteral("Generación de ") + l.nombre);
        PasoExportacion &p = paso ? *paso : propio;
        // The table is looked for before it is read, since a new file may not have it yet. The Si
        // is queued only when there are rows to ask about, and ahead of the Aceptar for the
        // closing message, which is the order in which the dialogs come.
        if (RutinasBaseDatos::VerificoTabla(*ConexionTemporaria, l.tabla) &&
            !columnaDe(*ConexionTemporaria, QStringLiteral("SELECT NUMERO FROM %1").arg(l.tabla))
                 .isEmpty())
            dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        return p.Corro(GeneracionPartes::Tablas(l), l.tabla,
                       GeneracionPartes::Copias(l, desde, hasta));
    }
    // The first column of every row, in the order the query gives and without trimming.
    static QStringList columnaDe(clsConexion &cn, const QString &consulta)
    {
        QStringList fuera;
        Recordset rst = LecturaDe(cn, consulta);
        for (; !rst.Eof(); rst.MoveNext())
            fuera << rst.Fields(0).toString();
        return fuera;
    }

    // The import with its options; the novelties as "N novelty".
    QStringList importo(ActualizacionPartes &partes,
                        PasoImportacion::Fin esperado = PasoImportacion::Fin::Terminado)
    {
        PasoImportacion paso(QStringLiteral("Actualización"));
        QStringList novedades;
        // Set before Corro, as the novelties are reported while the step runs. The list is
        // captured by reference and returned once the run is over.
        paso.AlNovedad([&novedades](const Recordset &fila, const QString &novedad) {
            novedades << fila.Texto(QStringLiteral("NUMERO")).trimmed() + QLatin1Char(' ') +
                             novedad;
        });
        dialogos.respondo(Dialogos::Respuesta::Si); // the file's origin
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        // The end is compared here, so a caller checks only the novelties; a test that expects
        // another end passes it as an argument.
        EXPECT_EQ(paso.Corro(partes.Paso()), esperado);
        return novedades;
    }

    // The company that the import tables start from: exported whole, then changed here.
    void preparoImportacion(const LadoParte &l)
    {
        // Starting from empty tables lets the same side be prepared again in one test, as the
        // table of import cases does.
        vacio(l);
        parte(l, QStringLiteral("P1"), QStringLiteral("Uno"));
        parte(l, QStringLiteral("P2"), QStringLiteral("Dos"));
        parte(l, QStringLiteral("P3"), QStringLiteral("Tres"));
        correo(l, QStringLiteral("P1"), QStringLiteral("01"), QStringLiteral("uno@a.com"));
        correo(l, QStringLiteral("P3"), QStringLiteral("01"), QStringLiteral("tres@a.com"));
        percepcion(l, QStringLiteral("P1"), QStringLiteral("01"));
        percepcion(l, QStringLiteral("P1"), QStringLiteral("02"));
        // From here the file holds P1, P2 and P3, the e-mails of P1 and P3 and the two perceptions
        // of P1. The changes below touch only the company, so each of them is a difference that
        // the import has to settle or leave.
        ASSERT_EQ(exporto(l), PasoExportacion::Fin::Terminado);
        // P1's master stays, its companions change here; P2 is renamed and gains a perception
        // the file does not hold; P3 is lost; P5 is the company's alone.
        ejecuto(QStringLiteral("DELETE FROM %1 WHERE %2='P1'").arg(l.correos, l.columna));
        correo(l, QStringLiteral("P1"), QStringLiteral("02"), QStringLiteral("otro@a.com"));
        ejecuto(QStringLiteral("DELETE FROM %1 WHERE %2='P1' AND JURISDICCION='02'")
                    .arg(l.percepciones, l.columna));
        // P2 differs from the file in its name alone, which is what makes it an update.
        ejecuto(QStringLiteral("UPDATE %1 SET RAZONSOC='Local' WHERE NUMERO='P2'").arg(l.tabla));
        percepcion(l, QStringLiteral("P2"), QStringLiteral("09"));
        // The master table keys the party by NUMERO and the companions by l.columna, hence the
        // choice inside the loop.
        for (const QString &tabla : {l.tabla, l.correos, l.percepciones})
            ejecuto(QStringLiteral("DELETE FROM %1 WHERE %2='P3'")
                        .arg(tabla, tabla == l.tabla ? QStringLiteral("NUMERO") : l.columna));
        parte(l, QStringLiteral("P5"), QStringLiteral("Cinco"));
        correo(l, QStringLiteral("P5"), QStringLiteral("01"), QStringLiteral("cinco@a.com"));
        // The file is closed and opened again because the import works on one opened with "A",
        // while the export above needed "G".
        ConexionTemporaria->CloseDB();
        ASSERT_TRUE(abroTemporaria("A"));
    }
};

TEST_P(PartesDelConsolidador, ExportaElRangoYLasCompanierasDelMismoRangoAunSinSuParte)
{
    struct Caso
    {
        const char *desde;
        const char *hasta;
        QStringList archivo;
    };
    // With B as both bounds, B1, B2 and the companions of B3 travel. With A1 as the upper bound
    // only A1 does. With B2 as the lower bound and no upper one, B1 stays behind with its two
    // perceptions.
    const Caso casos[] = {
        {"",
         "",
         {"parte: A1 Ana", "parte: B1 O'Brien", "parte: B2 Beto", "correo: A1 01 ana@a.com",
          "correo: B3 01 sin@a.com", "percepcion: B1 01", "percepcion: B1 02",
          "percepcion: B3 01"}},
        // A typed upper bound takes in every code that begins with it; the companions of B3,
        // which has no master row, go with the range.
        {"B",
         "B",
         {"parte: B1 O'Brien", "parte: B2 Beto", "correo: B3 01 sin@a.com", "percepcion: B1 01",
          "percepcion: B1 02", "percepcion: B3 01"}},
        {"", "A1", {"parte: A1 Ana", "correo: A1 01 ana@a.com"}},
        {"B2", "", {"parte: B2 Beto", "correo: B3 01 sin@a.com", "percepcion: B3 01"}},
    };
    // The rows are written once per side and serve its four cases; between cases only the file
    // changes, as exporto answers that its earlier rows be cleared.
    for (const LadoParte *lado : kLados) {
        const LadoParte &l = *lado;
        parte(l, QStringLiteral("A1"), QStringLiteral("Ana"));
        parte(l, QStringLiteral("B1"), QStringLiteral("O''Brien"));
        parte(l, QStringLiteral("B2"), QStringLiteral("Beto"));
        correo(l, QStringLiteral("A1"), QStringLiteral("01"), QStringLiteral("ana@a.com"));
        correo(l, QStringLiteral("B3"), QStringLiteral("01"), QStringLiteral("sin@a.com"));
        percepcion(l, QStringLiteral("B1"), QStringLiteral("01"));
        percepcion(l, QStringLiteral("B1"), QStringLiteral("02"));
        percepcion(l, QStringLiteral("B3"), QStringLiteral("01"));
        for (const Caso &caso : casos) {
            SCOPED_TRACE(l.tabla.toStdString() + " " + caso.desde + "-" + caso.hasta);
            dialogos.olvido();
            PasoExportacion paso(QStringLiteral("Generación de ") + l.nombre);
            QStringList fases;
            QStringList descripciones;
            // Label 2 carries the phase and label 1 the description of the row. Blank texts are
            // passed over. Repeated descriptions are dropped but repeated phases are not, so the
            // comparison below also tells that each phase is announced once.
            paso.AlMostrar([&](int etiqueta, const QString &texto) {
                if (etiqueta == 2 && !texto.isEmpty())
                    fases << texto;
                if (etiqueta == 1 && !texto.isEmpty() && !descripciones.contains(texto))
                    descripciones << texto;
            });
            EXPECT_EQ(
                exporto(l, QString::fromLatin1(caso.desde), QString::fromLatin1(caso.hasta), &paso),
                PasoExportacion::Fin::Terminado);
            EXPECT_EQ(dialogos.textos().constLast(), QStringLiteral("Proceso Terminado"));
            // Perceptions go before e-mails. The three phases are announced in each case, even for
            // A1, which has no perception to send.
            EXPECT_EQ(fases, (QStringList{l.fase, QStringLiteral("Generando Percepciones"),
                                          QStringLiteral("Generando E-Mails")}));
            EXPECT_EQ(archivo(l), caso.archivo);
            // The description can be demanded only where the row travels. B3 has no master, so
            // this also shows that its companions are announced on their own.
            if (caso.archivo.contains(QStringLiteral("percepcion: B3 01")))
                EXPECT_TRUE(descripciones.contains(QStringLiteral("Jurisdicción 01")));
            if (caso.archivo.contains(QStringLiteral("correo: B3 01 sin@a.com")))
                EXPECT_TRUE(descripciones.contains(QStringLiteral("Tipo de E-Mail 01")));
        }
    }
}

TEST_P(PartesDelConsolidador, UnSiAlCancelarTerminaLaExportacionSinLasFasesSiguientes)
{
    const LadoParte &l = LadoParte::Clientes();
    parte(l, QStringLiteral("A1"), QStringLiteral("Ana"));
    parte(l, QStringLiteral("A2"), QStringLiteral("Alba"));
    correo(l, QStringLiteral("A1"), QStringLiteral("01"), QStringLiteral("ana@a.com"));
    percepcion(l, QStringLiteral("A1"), QStringLiteral("01"));
    PasoExportacion paso(QStringLiteral("Generación de Clientes"));
    // Label 0 carries the party's number. Cancelling as A2 appears fixes the point of
    // interruption, with the row of A2 already on its way.
    paso.AlMostrar([&paso](int etiqueta, const QString &texto) {
        if (etiqueta == 0 && texto == QLatin1String("A2"))
            paso.Cancelo();
    });
    // This Si is for the cancel question. The file holds no rows yet, so exporto adds only its
    // Aceptar behind it, which answers the message of interruption.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(exporto(l, {}, {}, &paso), PasoExportacion::Fin::Interrumpido);
    EXPECT_EQ(dialogos.textos().constLast(), QStringLiteral("Proceso Interrumpido"));
    // The question comes before the row after the one shown: no perception or e-mail goes.
    EXPECT_EQ(archivo(l),
              (QStringList{QStringLiteral("parte: A1 Ana"), QStringLiteral("parte: A2 Alba")}));
    // The file says that its export did not end.
    EXPECT_TRUE(Consolidador::Traspasos::SinTerminar(l.tabla));
}

TEST_P(PartesDelConsolidador, ClientesComparadosProveedoresCopiadosYCompanierasReemplazadas)
{
    // What preparoImportacion leaves in the company. Each case checks it before importing, and the
    // last one, with both options off, expects it again afterwards.
    const QStringList inicio = {"parte: P1 Uno",
                                "parte: P2 Local",
                                "parte: P5 Cinco",
                                "correo: P1 02 otro@a.com",
                                "correo: P5 01 cinco@a.com",
                                "percepcion: P1 01",
                                "percepcion: P2 09"};
    struct Caso
    {
        bool clientes;
        bool actualizar;
        bool agregar;
        QStringList novedades;
        QStringList empresa;
        // Follows the lines reported as Actualizacion: for customers only P2, as P1 is equal; for
        // suppliers both P1 and P2.
        int modificados;
        int altas;
    };
    const Caso casos[] = {
        // An equal customer brings no line, yet its companions are the file's; P2 has none in
        // the file and loses its own; P5, not in the file, keeps everything.
        {true,
         true,
         true,
         {"P2 Actualizacion", "P3 Alta"},
         {"parte: P1 Uno", "parte: P2 Dos", "parte: P3 Tres", "parte: P5 Cinco",
          "correo: P1 01 uno@a.com", "correo: P3 01 tres@a.com", "correo: P5 01 cinco@a.com",
          "percepcion: P1 01", "percepcion: P1 02"},
         1,
         1},
        // An equal supplier is updated all the same.
        {false,
         true,
         true,
         {"P1 Actualizacion", "P2 Actualizacion", "P3 Alta"},
         {"parte: P1 Uno", "parte: P2 Dos", "parte: P3 Tres", "parte: P5 Cinco",
          "correo: P1 01 uno@a.com", "correo: P3 01 tres@a.com", "correo: P5 01 cinco@a.com",
          "percepcion: P1 01", "percepcion: P1 02"},
         2,
         1},
        // Without "Actualizar" an existing party and its companions are left alone.
        {true,
         false,
         true,
         {"P3 Alta"},
         {"parte: P1 Uno", "parte: P2 Local", "parte: P3 Tres", "parte: P5 Cinco",
          "correo: P1 02 otro@a.com", "correo: P3 01 tres@a.com", "correo: P5 01 cinco@a.com",
          "percepcion: P1 01", "percepcion: P2 09"},
         0,
         1},
        {false,
         false,
         true,
         {"P3 Alta"},
         {"parte: P1 Uno", "parte: P2 Local", "parte: P3 Tres", "parte: P5 Cinco",
          "correo: P1 02 otro@a.com", "correo: P3 01 tres@a.com", "correo: P5 01 cinco@a.com",
          "percepcion: P1 01", "percepcion: P2 09"},
         0,
         1},
        // Without "Agregar Nuevos" the lost party stays lost, companions and all.
        {true,
         true,
         false,
         {"P2 Actualizacion"},
         {"parte: P1 Uno", "parte: P2 Dos", "parte: P5 Cinco", "correo: P1 01 uno@a.com",
          "correo: P5 01 cinco@a.com", "percepcion: P1 01", "percepcion: P1 02"},
         1,
         0},
        {true, false, false, {}, inicio, 0, 0},
    };
    for (const Caso &caso : casos) {
        const LadoParte &l = caso.clientes ? LadoParte::Clientes() : LadoParte::Proveedores();
        SCOPED_TRACE(l.tabla.toStdString() + " " + std::to_string(caso.actualizar) +
                     std::to_string(caso.agregar));
        // The case before left the file open for import, so it is closed and opened again for
        // export before the preparation runs.
        ConexionTemporaria->CloseDB();
        dialogos.respondo(Dialogos::Respuesta::Si); // the file of the case before: emptied
        ASSERT_TRUE(abroTemporaria("G"));
        preparoImportacion(l);
        // A fatal assertion inside preparoImportacion leaves only that helper. This check stops
        // the test if the starting point is not the intended one, so the import is not blamed for
        // it.
        ASSERT_EQ(empresa(l), inicio);
        dialogos.olvido();
        ActualizacionPartes partes(l);
        // The options are set before importo asks for Paso(), which builds the step that the run
        // follows.
        partes.Actualizar = caso.actualizar;
        partes.Agregar = caso.agregar;
        EXPECT_EQ(importo(partes), caso.novedades);
        EXPECT_EQ(empresa(l), caso.empresa);
        EXPECT_EQ(partes.Modificados(), caso.modificados);
        EXPECT_EQ(partes.Altas(), caso.altas);
        // The export did end here, so the companions of the file may replace the company's and
        // there is no note to print.
        EXPECT_FALSE(partes.CompanierasConservadas());
        EXPECT_TRUE(partes.Nota().isEmpty());
    }
}

TEST_P(PartesDelConsolidador, UnaExportacionQueNoTerminoDejaLasCompanierasComoEstan)
{
    const LadoParte &l = LadoParte::Clientes();
    preparoImportacion(l);
    // The latest export of the file began and never ended: its companions may be missing.
    ConexionTemporaria->CloseDB();
    dialogos.respondo(Dialogos::Respuesta::No); // the file is kept
    ASSERT_TRUE(abroTemporaria("G"));
    // The rows of the finished export are all still in the file. It is this mark alone, and not
    // any missing row, that makes the import below keep the company's companions.
    ASSERT_GT(Consolidador::Traspasos::Empiezo(l.tabla), 0);
    ConexionTemporaria->CloseDB();
    ASSERT_TRUE(abroTemporaria("A"));
    dialogos.olvido();
    // Neither option is touched: the update of P2 and the creation of P3 show that both start
    // switched on.
    ActualizacionPartes partes(l);
    EXPECT_EQ(importo(partes),
              (QStringList{QStringLiteral("P2 Actualizacion"), QStringLiteral("P3 Alta")}));
    // The first dialog is the question about the file's origin, and it carries the warning. If no
    // dialog came, value(0) would give an empty text and the check would fail instead of reading
    // past the list.
    EXPECT_TRUE(dialogos.textos().value(0).contains(QStringLiteral("Esa exportación no terminó")));
    // The masters are imported as usual, but P1 keeps its local e-mail, P2 its perception 09, and
    // P3 arrives without the e-mail that the file holds for it.
    EXPECT_EQ(empresa(l),
              (QStringList{"parte: P1 Uno", "parte: P2 Dos", "parte: P3 Tres", "parte: P5 Cinco",
                           "correo: P1 02 otro@a.com", "correo: P5 01 cinco@a.com",
                           "percepcion: P1 01", "percepcion: P2 09"}));
    EXPECT_TRUE(partes.CompanierasConservadas());
    EXPECT_EQ(partes.Nota(),
              QStringLiteral("La exportación no terminó: percepciones y e-mails sin cambios"));
}

TEST_P(PartesDelConsolidador, UnaCompanieraRechazadaDevuelveLaParteEnteraYLasDemasSiguen)
{
    const LadoParte &l = LadoParte::Clientes();
    preparoImportacion(l);
    // A file written elsewhere, whose e-mail of P2 is wider than the company's column.
    enTemporaria(QStringLiteral("DROP TABLE EMAILSCLTE"));
    // Plain text columns, with no width, so that the file can hold an address which the company's
    // column cannot.
    enTemporaria(QStringLiteral("CREATE TABLE EMAILSCLTE (CLIENTE TEXT, TIPO TEXT, EMAIL TEXT)"));
    // 300 letters and "@a.com" make 306 characters, above the 255 that the company allows.
    enTemporaria(QStringLiteral("INSERT INTO EMAILSCLTE VALUES ('P2','01','%1@a.com')")
                     .arg(QString(300, u'x')));
    // P3 comes after the refused party and shows that the run goes on. The new table has no e-mail
    // for P1, so P1 loses its own in the company, while its two perceptions come back from the
    // file.
    enTemporaria(QStringLiteral("INSERT INTO EMAILSCLTE VALUES ('P3','01','tres@a.com')"));
    dialogos.olvido();
    ActualizacionPartes partes(l);
    EXPECT_EQ(importo(partes),
              (QStringList{QStringLiteral("P2 No grabado: EMAIL excede 255 caracteres"),
                           QStringLiteral("P3 Alta")}));
    // P2 keeps its name and its perception: nothing of it was written.
    EXPECT_EQ(empresa(l),
              (QStringList{"parte: P1 Uno", "parte: P2 Local", "parte: P3 Tres", "parte: P5 Cinco",
                           "correo: P3 01 tres@a.com", "correo: P5 01 cinco@a.com",
                           "percepcion: P1 01", "percepcion: P1 02", "percepcion: P2 09"}));
    // The refused P2 is not counted, nor is P1, which was equal and changed only in its
    // companions.
    EXPECT_EQ(partes.Modificados(), 0);
    EXPECT_EQ(partes.Altas(), 1);
}

TEST_P(PartesDelConsolidador, CadaSentenciaQueFallaDejaLaParteEnteraONadaYLaSiguienteCorridaLaTrae)
{
    const LadoParte &l = LadoParte::Proveedores();
    preparoImportacion(l);
    // Only P3, lost in the company, is imported: its master and both companions.
    enTemporaria(QStringLiteral("DELETE FROM PROVEEDO WHERE NUMERO<>'P3'"));
    const QStringList antes = empresa(l);
    const QStringList despues = {"parte: P1 Uno",
                                 "parte: P2 Local",
                                 "parte: P3 Tres",
                                 "parte: P5 Cinco",
                                 "correo: P1 02 otro@a.com",
                                 "correo: P3 01 tres@a.com",
                                 "correo: P5 01 cinco@a.com",
                                 "percepcion: P1 01",
                                 "percepcion: P2 09"};
    // The number of failure messages varies with the statement that fails, so the answers come
    // from a function instead of a fixed queue.
    dialogos.respondoPor(&RechazoLosFallos);
    int fallidas = 0;
    // Run n makes the n-th statement on the company's connection fail. A failed run must leave the
    // company as it was, so the next one starts from the same state. The loop ends with the first
    // n beyond the last statement, when nothing fails and P3 arrives complete.
    for (int enesima = 1;; ++enesima) {
        SCOPED_TRACE(enesima);
        ActualizacionPartes partes(l);
        PasoImportacion paso(QStringLiteral("Actualización de Proveedores"));
        QStringList novedades;
        paso.AlNovedad(
            [&novedades](const Recordset &, const QString &novedad) { novedades << novedad; });
        bool fallo = false;
        {
            // The failing connection lives only in this block, so the reads that check the company
            // afterwards go through the ordinary one. Whether it failed has to be noted before it
            // is destroyed.
            ConexionQueFalla falla(*ConexionGestion, enesima);
            paso.Corro(partes.Paso());
            fallo = falla.fallo();
        }
        if (!fallo) {
            EXPECT_EQ(empresa(l), despues);
            EXPECT_EQ(novedades, QStringList{QStringLiteral("Alta")});
            break;
        }
        ++fallidas;
        // All or nothing: with the master saved and a companion refused, P3 must not be there at
        // all. The novelties are added to the message to tell which statement was reached.
        EXPECT_EQ(empresa(l), antes) << novedades.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(partes.Altas(), 0);
        // Ends the test if every run keeps failing, since the loop has no other bound.
        ASSERT_LT(enesima, 30);
    }
    // The lookup, the save, two deletes, two reads and two saves at least.
    EXPECT_GE(fallidas, 6);
    dialogos.respondoPor({});
}

// The customer import's listing on an opened output, as the window prints it.
ListadoDePrueba::Imprimo listoImportacion(ActualizacionPartes &partes, PasoImportacion::Fin &fin)
{
    // The outcome of the step goes into fin, so the caller can check it apart from the printed
    // text.
    return ImprimoImportacion(partes,
                              {QStringLiteral("Clientes"),
                               partes.Cabecera(),
                               {QStringLiteral("Cliente"), QStringLiteral("Razon Social"),
                                QStringLiteral("Observaciones")}},
                              fin);
}

TEST_P(PartesDelConsolidador, ElListadoCortaElNumeroASieteYLaRazonSocialASesenta)
{
    const LadoParte &l = LadoParte::Clientes();
    preparoImportacion(l);
    // A number longer than the company's seven characters is not the company's; a file made
    // elsewhere may hold one all the same.
    enTemporaria(QStringLiteral("DROP TABLE CLIENTES"));
    enTemporaria(QStringLiteral("CREATE TABLE CLIENTES (NUMERO TEXT, RAZONSOC TEXT)"));
    enTemporaria(QStringLiteral("INSERT INTO CLIENTES VALUES ('P2', 'Dos')"));
    // Nine characters of number and seventy of name, each beyond its place in the line: 7 for the
    // number, one blank and 52 for the name fill the 60 columns.
    enTemporaria(
        QStringLiteral("INSERT INTO CLIENTES VALUES ('123456789', '%1')").arg(QString(70, u'N')));
    // The two answers are queued before the listing is made, because the import runs while it
    // prints: first the question about the file's origin, then the closing message.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionPartes partes(l);
    // Starts as interrupted, so a step that never ran cannot pass for a finished one.
    PasoImportacion::Fin fin = PasoImportacion::Fin::Interrumpido;
    bool impreso = false;
    const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
        carpeta.filePath(QStringLiteral("novedades.txt")), listoImportacion(partes, fin), impreso);
    // Both are required before the text is read: the optional has to hold a value and the printing
    // has to report success.
    ASSERT_TRUE(texto && impreso);
    const QStringList lineas = QString::fromLatin1(*texto).split(QStringLiteral("\r\n"));
    const QString blancos = QStringLiteral(" ");
    const QString titulo = QStringLiteral("Listado de Novedades de Actualizacion de Clientes");
    // The title is centred in 132 columns: it has 49 characters, so (132 - 49) / 2 gives 41 blanks
    // before it, rounded down.
    EXPECT_TRUE(lineas.contains(QString((132 - titulo.size()) / 2, u' ') + titulo))
        << lineas.join(QLatin1Char('\n')).toStdString();
    // "Cliente Razon Social" (20) and 40 blanks make 60.
    EXPECT_TRUE(lineas.contains(QStringLiteral("Cliente Razon Social") + blancos.repeated(40) +
                                QStringLiteral(" Observaciones")));
    // "P2" padded to 7, a blank and "Dos" (11), and 49 blanks.
    EXPECT_TRUE(lineas.contains(QStringLiteral("P2") + blancos.repeated(6) + QStringLiteral("Dos") +
                                blancos.repeated(49) + QStringLiteral(" Actualizacion")));
    // The long number cut to 7 and the name to what is left of 60.
    EXPECT_TRUE(lineas.contains(QStringLiteral("1234567 ") + QString(52, u'N') +
                                QStringLiteral(" No grabado: NUMERO excede 7 caracteres")));
    // P2 is the one update. The refused number enters neither count, and P3 is no longer in the
    // file, whose table was replaced above.
    EXPECT_TRUE(lineas.contains(QStringLiteral("** Registros Modificados= 1   Dados de Alta= 0")));
}

TEST_P(PartesDelConsolidador, LasCeldasDelListadoLlevanElNumeroEntero)
{
    const LadoParte &l = LadoParte::Clientes();
    preparoImportacion(l);
    // An earlier listing of more columns, to a text file, left its totals in its last cell.
    PongoCeldas({QString(), QString(), QString(), QStringLiteral("$** de otro listado")});
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionPartes partes(l);
    PasoImportacion::Fin fin = PasoImportacion::Fin::Interrumpido;
    // The rows of the sheet come back as text with the cells joined by a bar, which is the form
    // that the checks below look for.
    const QStringList filas =
        FilasDeCeldas(ListadoDePrueba::EnLibro(carpeta.filePath(QStringLiteral("novedades.xlsx")),
                                               dialogos, listoImportacion(partes, fin), 0));
    EXPECT_EQ(fin, PasoImportacion::Fin::Terminado);
    EXPECT_TRUE(filas.contains(QStringLiteral("Cliente|Razon Social|Observaciones")))
        << filas.join(QLatin1Char('\n')).toStdString();
    // In cells the values stand without the padding that the text listing puts after number and
    // name.
    EXPECT_TRUE(filas.contains(QStringLiteral("P2|Dos|Actualizacion")));
    EXPECT_TRUE(filas.contains(QStringLiteral("P3|Tres|Alta")));
    // Searches every row, since a cell left from the wider listing could turn up beside any of the
    // three columns written here.
    EXPECT_TRUE(filas.filter(QStringLiteral("otro listado")).isEmpty());
}

TEST_P(PartesDelConsolidador, ElListadoDeCadaLadoEsElEsperado)
{
    struct Caso
    {
        const LadoParte *lado;
        ListadoDeImportacion listado;
        const char *esperado;
    };
    // The heading lines are left empty in the table because they come from an ActualizacionPartes,
    // which does not exist until the case runs.
    const Caso casos[] = {
        {&LadoParte::Clientes(),
         {QStringLiteral("Clientes"),
          {},
          {QStringLiteral("Cliente"), QStringLiteral("Razon Social"),
           QStringLiteral("Observaciones")}},
         "novedades_clientes.txt"},
        {&LadoParte::Proveedores(),
         {QStringLiteral("Proveedores"),
          {},
          {QStringLiteral("Proveedor"), QStringLiteral("Razon Social"),
           QStringLiteral("Observaciones")}},
         "novedades_proveedores.txt"},
    };
    DatosGenerales.NombreEmpresa = QStringLiteral("Empresa Destino S.A.");
    for (const Caso &caso : casos) {
        const LadoParte &l = *caso.lado;
        SCOPED_TRACE(l.tabla.toStdString());
        ConexionTemporaria->CloseDB();
        dialogos.respondo(Dialogos::Respuesta::Si); // the file of the side before: emptied
        ASSERT_TRUE(abroTemporaria("G"));
        preparoImportacion(l);
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si); // the file's origin
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        ActualizacionPartes partes(l);
        ListadoDeImportacion listado = caso.listado;
        // Filled in on a copy, as the table of cases is constant, and before ImprimoImportacion
        // receives the listing.
        listado.cabecera = partes.Cabecera();
        PasoImportacion::Fin fin = PasoImportacion::Fin::Interrumpido;
        bool impreso = false;
        const std::optional<QByteArray> texto =
            ListadoDePrueba::EnTexto(carpeta.filePath(QStringLiteral("novedades.txt")),
                                     ImprimoImportacion(partes, listado, fin), impreso);
        EXPECT_EQ(fin, PasoImportacion::Fin::Terminado);
        ASSERT_TRUE(texto && impreso);
        // The whole output is compared byte for byte with the stored listing, so a change in
        // spacing, line ends or totals fails here as much as a change in the rows.
        EXPECT_EQ(*texto, ListadoEsperado(QString::fromLatin1(caso.esperado)));
    }
}

TEST_P(PartesDelConsolidador, ElProgramaRegistraLasVentanasDeLosPasosConSuNombreYTitulo)
{
    // The names are registered by the program's own function, so the loop below exercises the same
    // registration that the menu relies on.
    Consolidador::RegistroVentanas();
    // A value code, which the values window's combos list.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341CH','Cheque')"));
    // A branch: the stock export window of a house of no known type closes as it opens.
    const QString casa = std::exchange(DatosGenerales.CentralSucursal, QStringLiteral("S"));
    const std::pair<const char *, const char *> ventanas[] = {
        {"FRMGeneracionClientes", "Generación de Clientes"},
        {"FRMGeneracionProveedores", "Generación de Proveedores"},
        {"FRMActualizacionClientes", "Actualización de Clientes"},
        {"FRMActualizacionProveedores", "Actualización de Proveedores"},
        {"FRMGeneracionFacturacion", "Generación de Facturacion Diaria"},
        {"FRMGeneracionPedidos", "Generación de Pedidos"},
        {"FRMGeneracionRemitos", "Generación de Remitos"},
        {"FRMGeneracionValores", "Generación de Valores"},
        {"FRMActualizacionValores", "Actualización de Valores"},
        {"FRMActualizacionPedidos", "Actualización de Pedidos"},
        {"FRMActualizacionRemitos", "Actualización de Remitos"},
        {"FRMGeneracionCuenta", "Generación de Cuentas Corrientes Deudoras"},
        {"FRMActualizacionFacturacion", "Actualización de Facturacion Diaria"},
        {"FRMActualizacionCuenta", "Actualización de Cuentas Corrientes Deudoras"},
        {"FRMActualizacionCuentaProveedor", "Actualización de Cuentas Corrientes Acreedoras"},
        {"FRMGeneracionMovStock", "Generación Movimientos de Stock"},
        {"FRMActualizacionMovStock", "Actualización de Movimientos de Stock"},
        {"FRMGeneracionODPT", "Generación de Ordenes de Pago Transitorias"},
        {"FRMGeneracionRetenciones", "Generación de Retenciones"},
        {"FRMGeneracionCuentaProveedor", "Generación de Cuentas Corrientes Acreedoras"},
        {"FRMGeneracionOrdenCompra", "Generación de Ordenes de Compras"},
        {"FRMActualizacionOrdenCompra", "Actualización de Ordenes de Compras"},
        {"FRMActualizacionRetenciones", "Actualización de Retenciones"},
        {"FRMActualizacionODPT", "Actualización de Ordenes de Pago Transitorias"},
    };
    // The checks in this loop do not stop the test, so the line after it that gives the house type
    // back is reached even when a window fails.
    for (const auto &[nombre, titulo] : ventanas) {
        SCOPED_TRACE(nombre);
        QString abierta;
        QString caption;
        // Set before the window is opened, because the dialog keeps control until it is closed:
        // the function notes its name and title and then cancels it. If no such window is shown,
        // both texts stay empty and the comparisons fail.
        alMostrarse<Consolidador::VentanaPaso>([&](Consolidador::VentanaPaso *ventana) {
            abierta = ventana->objectName();
            caption = ventana->windowTitle();
            ventana->BotonCancelar()->click();
        });
        EXPECT_TRUE(Ventanas::AbroDialogo(nullptr, QString::fromLatin1(nombre)));
        EXPECT_EQ(abierta, QString::fromLatin1(nombre));
        // The titles carry accented letters and are read as UTF-8; the object names are plain
        // ASCII.
        EXPECT_EQ(caption, QString::fromUtf8(titulo));
    }
    // Gives back the value saved by std::exchange, since TearDown does not reset this global.
    DatosGenerales.CentralSucursal = casa;
}

TEST_P(PartesDelConsolidador, IdaYVueltaPorLasVentanasDevuelveCadaParteConSusCompanieras)
{
    for (const LadoParte *lado : kLados) {
        const LadoParte &l = *lado;
        SCOPED_TRACE(l.tabla.toStdString());
        // Also removes what an earlier pass left, so the comparison at the end is with these two
        // parties alone.
        vacio(l);
        parte(l, QStringLiteral("C1"), QStringLiteral("O''Hara"));
        parte(l, QStringLiteral("C2"), QStringLiteral("Dos"));
        // Two master columns that estado does not read; they are checked on their own after the
        // import.
        ejecuto(QStringLiteral("UPDATE %1 SET CUIT='30-2', TELEFONOS='555' WHERE NUMERO='C2'")
                    .arg(l.tabla));
        correo(l, QStringLiteral("C1"), QStringLiteral("01"), QStringLiteral("a@a.com"));
        correo(l, QStringLiteral("C1"), QStringLiteral("02"), QStringLiteral("b@a.com"));
        percepcion(l, QStringLiteral("C2"), QStringLiteral("01"));
        const QStringList antes = empresa(l);
        // The windows open the file themselves, so the connection opened by SetUp must be closed
        // first.
        ConexionTemporaria->CloseDB();
        // The folder window appears in the middle of the export window's run, so its acceptance is
        // arranged before any button is pressed.
        alMostrarse<Consolidador::FRMPathBD>(
            [](Consolidador::FRMPathBD *carpetas) { carpetas->BotonAceptar()->click(); });
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si); // the file exists: emptied
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        {
            Consolidador::FRMGeneracionPartes generacion(l);
            generacion.show();
            EXPECT_TRUE(generacion.Etiqueta(1)->wordWrap());
            // The step runs inside the click, so the outcome can be read on the next statement.
            generacion.BotonAceptar()->click();
            ASSERT_EQ(generacion.Final(), PasoExportacion::Fin::Terminado)
                << dialogos.textos().join(QLatin1Char('|')).toStdString();
        }
        // With the company emptied, whatever is found after the import can only have come from the
        // file.
        vacio(l);
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        Consolidador::FRMActualizacionPartes actualizacion(l);
        actualizacion.show();
        actualizacion.BotonAceptar()->click();
        EXPECT_EQ(actualizacion.Final(), PasoImportacion::Fin::Terminado)
            << dialogos.textos().join(QLatin1Char('|')).toStdString();
        // The same text as before the export, with the quote of O'Hara and both of its e-mails,
        // proves that the round trip neither loses nor doubles a row.
        EXPECT_EQ(empresa(l), antes);
        // The two columns are joined in one value: 30-2 and 555 give 30-2555, so a column dropped
        // on the way shows at once.
        EXPECT_EQ(
            columna(
                QStringLiteral("SELECT CUIT || TELEFONOS FROM %1 WHERE NUMERO='C2'").arg(l.tabla)),
            QStringList{QStringLiteral("30-2555")});
    }
}

TMOX_MOTORES_DE_PRUEBA(PartesDelConsolidador);

} // namespace
