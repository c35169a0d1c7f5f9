// The values steps, the company on SQLite and on PostgreSQL: the export of a code range and a
// date range (a blank upper date bounds nothing, a reversed range finds nothing, the file's rows
// overwritten when kept); the import's duplicate, code and customer checks with their counts;
// each statement of the import failing in turn; the listing against one written by hand and its
// line; each value's progress labels; and the window's combos and its refusal of
// a range without codes.

#include "ActualizacionValores.h"
#include "BaseTemporaria.h"
#include "ComboMultiColumna.h"
#include "ConexionesConsolidador.h"
#include "EditFecha.h"
#include "FRMGeneracionValores.h"
#include "FRMPathBD.h"
#include "GeneracionValores.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace {

using Consolidador::ActualizacionValores;
using Consolidador::ConexionTemporaria;
using Consolidador::GeneracionValores;
using Consolidador::PasoExportacion;
using Consolidador::PasoImportacion;

// Two connections are in play: ConexionGestion is the company and ConexionTemporaria the file that
// travels. The export tests seed the first and read the second back with archivo(), the import
// tests do the reverse. Each test starts with an open file holding an empty VALOR table.
class ValoresDelConsolidador : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would go on with connections that may not be open.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(abroTemporaria("G"));
        ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("VALOR")), QStringLiteral("S"));
    }
    // A value code: its name in 15 characters, then its side.
    void codigo(const char *codigo, const char *lado)
    {
        // For "CH" the text is "Valor CH", 8 characters, padded with 7 spaces, so the side letter
        // lands in position 16. leftJustified doesn't cut, so a code of more than 9 characters
        // would push the side out of its place.
        ejecuto(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341%1','%2')")
                .arg(
                    QString::fromLatin1(codigo),
                    QStringLiteral("Valor ").append(QString::fromLatin1(codigo)).leftJustified(15) +
                        QString::fromLatin1(lado)));
    }
    // The connection is a parameter so that the same row can be put in the company, in the file or
    // in both. The branch is fixed at 0001, and the default amount of 10 is the one that ends the
    // rows expected from archivo().
    static void valor(clsConexion &cn, const char *codigo, const char *numero, const char *fecha,
                      const char *origen, double importe = 10)
    {
        // In a void helper the ASSERT leaves only this function. The caller goes on to its next
        // line unless it checks for fatal failures itself.
        ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECHA,"
                                              "CTAORIGEN,IMPLOCAL) VALUES (?,'0001',?,?,?,?)"),
                               {QString::fromLatin1(codigo), QString::fromLatin1(numero),
                                QDate::fromString(QString::fromLatin1(fecha), Qt::ISODate),
                                QString::fromLatin1(origen), importe}))
            << cn.ErrDescription().toStdString();
    }
    // A customer's and a supplier's value code and customer C001 in the company; in the file
    // to read five values, one already in the company, one of a missing customer, one of a
    // missing code.
    void importacion()
    {
        codigo("CH", "C");
        codigo("PP", "P");
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('C001','Uno')"));
        valor(*ConexionTemporaria, "CH", "00000001", "2026-12-01", "C001");
        valor(*ConexionTemporaria, "CH", "00000002", "2026-12-01", "C009");
        valor(*ConexionTemporaria, "PP", "00000003", "2026-12-02", "P001");
        valor(*ConexionTemporaria, "XX", "00000004", "2026-12-01", "C001");
        valor(*ConexionTemporaria, "CH", "00000005", "2026-12-01", "C001");
        // Same code, branch and number as the row just put in the file, which is what makes
        // 00000005 a duplicate when it is imported.
        valor(*ConexionGestion, "CH", "00000005", "2026-12-01", "C001");
        // The rows were written through the connection opened with "G". It is closed and the file
        // opened again with "A", so the import reads what was really stored.
        ConexionTemporaria->CloseDB();
        ASSERT_TRUE(abroTemporaria("A"));
    }
    // One text per row, such as "CH 00000001 10". The ORDER BY makes lists comparable on both
    // engines, and going through a double drops trailing decimals, so an amount of 10.00 also
    // reads "10".
    static QStringList archivo()
    {
        QStringList filas;
        Recordset rst = LecturaDe(*ConexionTemporaria,
                                  QStringLiteral("SELECT CODVALOR, NROVALOR, IMPLOCAL FROM VALOR "
                                                 "ORDER BY CODVALOR, NROVALOR"));
        for (; !rst.Eof(); rst.MoveNext())
            filas << rst.Fields(0).toString() + QLatin1Char(' ') + rst.Fields(1).toString() +
                         QLatin1Char(' ') + QString::number(rst.Fields(2).toDouble());
        return filas;
    }
    PasoExportacion::Fin exporto(const GeneracionValores &v)
    {
        // The answer has to be queued before Corro, which shows its dialog while it runs. A test
        // that expects an earlier question queues that answer before calling exporto, since
        // answers are used in order.
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        PasoExportacion paso(QStringLiteral("Generación de Valores"));
        return paso.Corro(GeneracionValores::Tablas(), QStringLiteral("VALOR"), v.Copias());
    }
};

TEST_P(ValoresDelConsolidador, ExportaElRangoDeCodigosYFechasSinTopeConLaFechaEnBlanco)
{
    valor(*ConexionGestion, "CH", "00000001", "2026-12-01", "C001");
    valor(*ConexionGestion, "CH", "00000002", "2030-06-01", "C001");
    valor(*ConexionGestion, "DC", "00000003", "2026-12-05", "C002");
    valor(*ConexionGestion, "TJ", "00000004", "2026-12-05", "C002");
    valor(*ConexionGestion, "CH", "00000005", "2026-11-30", "C002");
    struct Caso
    {
        const char *desde;
        const char *hasta;
        QDate hastaFecha;
        QStringList archivo;
    };
    // With the lower date at 2026-12-01, CH 00000005 of 2026-11-30 is always left out, by one day.
    // CH 00000002 of 2030 comes in only when the upper date is blank, and TJ is outside CH to DC.
    // The reversed range TJ to CH has rows at both ends and still finds none, yet the step ends as
    // Terminado.
    const Caso casos[] = {
        {"CH", "DC", QDate(2026, 12, 31), {"CH 00000001 10", "DC 00000003 10"}},
        {"CH", "DC", QDate(), {"CH 00000001 10", "CH 00000002 10", "DC 00000003 10"}},
        {"TJ", "CH", QDate(), {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.desde) + "-" + caso.hasta + " " +
                     caso.hastaFecha.toString().toStdString());
        // Rows left by the previous case would show up in the next comparison, and would also
        // raise the question about keeping them, for which no answer is queued here.
        enTemporaria(QStringLiteral("DELETE FROM VALOR"));
        GeneracionValores v;
        v.desde = QString::fromLatin1(caso.desde);
        v.hasta = QString::fromLatin1(caso.hasta);
        v.desdeFecha = QDate(2026, 12, 1);
        v.hastaFecha = caso.hastaFecha;
        ASSERT_EQ(exporto(v), PasoExportacion::Fin::Terminado);
        EXPECT_EQ(archivo(), caso.archivo);
    }

    // Kept, a second export overwrites the file's rows with the company's latest.
    ejecuto(QStringLiteral("UPDATE VALOR SET IMPLOCAL=25 WHERE NROVALOR='00000003'"));
    GeneracionValores v;
    v.desde = QStringLiteral("DC");
    v.hasta = QStringLiteral("DC");
    v.desdeFecha = QDate(2026, 12, 1);
    ASSERT_EQ(exporto(v), PasoExportacion::Fin::Terminado);
    dialogos.respondo(Dialogos::Respuesta::No); // the file's rows kept
    // The amount changes between the two exports, so 30 can only come from the second one. A
    // single row in the result also shows that the kept row was replaced and not repeated.
    ejecuto(QStringLiteral("UPDATE VALOR SET IMPLOCAL=30 WHERE NROVALOR='00000003'"));
    ASSERT_EQ(exporto(v), PasoExportacion::Fin::Terminado);
    EXPECT_EQ(archivo(), QStringList{"DC 00000003 30"});
}

TEST_P(ValoresDelConsolidador, ImportaLoQueFaltaConSuCodigoYElClienteDelLadoClientes)
{
    ASSERT_NO_FATAL_FAILURE(importacion());
    ActualizacionValores valores;
    PasoImportacion paso(QStringLiteral("Actualización de Valores"));
    QStringList notas;
    // Called during Corro for each value that is left out. The notes follow the order of reading,
    // by code and then number, which is why 00000005 of CH comes before 00000004 of XX.
    paso.AlNovedad([&notas](const Recordset &fila, const QString &nota) {
        notas << fila.Texto(QStringLiteral("NROVALOR")).trimmed() + QLatin1Char(' ') + nota;
    });
    // Each value's labels: code, branch and number, date.
    QStringList etiquetas[3];
    paso.AlMostrar([&etiquetas](int etiqueta, const QString &texto) {
        // Empty texts are skipped so that clearing a label doesn't add an entry and shift the
        // positions checked below.
        if (!texto.isEmpty())
            etiquetas[etiqueta] << texto;
    });
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ASSERT_EQ(paso.Corro(valores.Paso()), PasoImportacion::Fin::Terminado);
    EXPECT_EQ(etiquetas[0], (QStringList{"CH", "CH", "CH", "PP", "XX"}));
    // Index 3 is the fourth value read, the PP one. value() gives an empty text if the list is
    // short, so the check fails instead of reading past the end.
    EXPECT_EQ(etiquetas[1].value(3), QStringLiteral("0001 - 00000003"));
    EXPECT_EQ(etiquetas[2], (QStringList{"01/12/2026", "01/12/2026", "01/12/2026", "02/12/2026",
                                         "01/12/2026"}));
    // A supplier's value is added whatever its origin account.
    EXPECT_EQ(notas, (QStringList{"00000002 Cliente Inexistente", "00000005 Alta Duplicada",
                                  "00000004 Codigo Valor Inexistente"}));
    // Added are CH 00000001 and PP 00000003. Ignored are 00000002 for its customer, 00000005 as a
    // duplicate and 00000004 for its code: 2 + 3 make the five rows of the file.
    EXPECT_EQ(valores.Altas(), 2);
    EXPECT_EQ(valores.Ignorados(), 3);
    EXPECT_EQ(valores.Totales(), QStringLiteral("** Registros Ignorados= 3   Dados de Alta= 2"));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROVALOR FROM VALOR ORDER BY NROVALOR")),
              (QStringList{"00000001", "00000003", "00000005"}));
}

TEST_P(ValoresDelConsolidador, CadaSentenciaQueFallaDejaElValorFueraYLaSiguienteLoTrae)
{
    codigo("CH", "C");
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('C001','Uno')"));
    valor(*ConexionTemporaria, "CH", "00000001", "2026-12-01", "C001", 15);
    ConexionTemporaria->CloseDB();
    ASSERT_TRUE(abroTemporaria("A"));
    const int fallidas = fallaCadaSentencia(
        [](PasoImportacion &paso) {
            // A new object for each run, so the additions returned belong to that run alone.
            ActualizacionValores valores;
            paso.Corro(valores.Paso());
            return valores.Altas();
        },
        [this] { return columna(QStringLiteral("SELECT CODVALOR || ' ' || NROVALOR FROM VALOR")); },
        [this] { ejecuto(QStringLiteral("DELETE FROM VALOR")); });
    // The duplicate check, the customer's and the write.
    EXPECT_GE(fallidas, 3);
    // The amount of 15 differs from the default 10, which shows it came from the file. The CAST
    // gives the same text on both engines whatever decimals the column holds.
    EXPECT_EQ(columna(QStringLiteral("SELECT CODVALOR || ' ' || NROVALOR || ' ' || "
                                     "CAST(IMPLOCAL AS INTEGER) FROM VALOR")),
              QStringList{QStringLiteral("CH 00000001 15")});
}

TEST_P(ValoresDelConsolidador, ElListadoEsElEsperado)
{
    ASSERT_NO_FATAL_FAILURE(importacion());
    ActualizacionValores valores;
    listoComoElEsperado(
        valores,
        {QStringLiteral("Valores"),
         ActualizacionValores::Cabecera(),
         {QStringLiteral("Codigo Valor"), QStringLiteral("Numero"), QStringLiteral("Fecha"),
          QStringLiteral("Cliente"), QStringLiteral("Observaciones")}},
        5, QStringLiteral("novedades_valores.txt"));
}

TEST_P(ValoresDelConsolidador, LaLineaDelListado)
{
    valor(*ConexionTemporaria, "CH", "00000001", "2026-12-01", "C123456");
    Recordset fila = LecturaDe(*ConexionTemporaria, QStringLiteral("SELECT * FROM VALOR"));
    QStringList celdas;
    // Branch 0001 and number 00000001 are joined without a separator, and the account C123456
    // loses its first character. The line pads its columns, while the cells carry the bare texts.
    EXPECT_EQ(ActualizacionValores::LineaNovedad(fila, QStringLiteral("Nota"), celdas),
              QStringLiteral("CH 000100000001 01/12/2026 123456  Nota"));
    EXPECT_EQ(celdas, (QStringList{"CH", "000100000001", "01/12/2026", "123456", "Nota"}));
}

TEST_P(ValoresDelConsolidador, LaVentanaOfreceLosCodigosYSinEllosNoCorre)
{
    // Without value codes the combos say so and the range is refused.
    {
        // Two answers, one for each combo that finds no codes, queued before the window exists
        // because the messages may come while it is built or shown.
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        Consolidador::FRMGeneracionValores ventana;
        ventana.show();
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        ventana.BotonAceptar()->click();
        EXPECT_EQ(dialogos.textos().constLast(), QStringLiteral("Rango de Codigos Erroneo"));
        EXPECT_EQ(ventana.Final(), PasoExportacion::Fin::SinTemporaria);
    }
    codigo("CH", "C");
    codigo("DC", "C");
    codigo("TJ", "C");
    valor(*ConexionGestion, "TJ", "00000001", "2026-12-01", "C001");
    // Closed so that the window has to open the file itself, which brings up the folder window
    // accepted below.
    ConexionTemporaria->CloseDB();
    alMostrarse<Consolidador::FRMPathBD>(
        [](Consolidador::FRMPathBD *carpetas) { carpetas->BotonAceptar()->click(); });
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si); // the file exists: emptied
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::FRMGeneracionValores ventana;
    ventana.show();
    // With CH, DC and TJ loaded, the window proposes the first and last codes, so the untouched
    // range covers them all.
    EXPECT_EQ(ventana.DesdeCodigo()->Valor(), QStringLiteral("CH"));
    EXPECT_EQ(ventana.HastaCodigo()->Valor(), QStringLiteral("TJ"));
    ventana.DesdeFecha()->setValor(QDate(2026, 12, 1));
    ventana.HastaFecha()->setValor(QDate());
    ventana.BotonAceptar()->click();
    ASSERT_EQ(ventana.Final(), PasoExportacion::Fin::Terminado)
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(archivo(), QStringList{"TJ 00000001 10"});
    // The labels keep the last value sent: its code, branch and number, and date.
    EXPECT_EQ(ventana.Etiqueta(0)->text(), QStringLiteral("TJ"));
    EXPECT_EQ(ventana.Etiqueta(1)->text(), QStringLiteral("0001 - 00000001"));
    EXPECT_EQ(ventana.Etiqueta(2)->text(), QStringLiteral("01/12/2026"));
}

// Runs every TEST_P above once for each engine; without an instantiation their bodies would not
// run.
TMOX_MOTORES_DE_PRUEBA(ValoresDelConsolidador);

} // namespace
