// The customer current-account export, the company on SQLite and on PostgreSQL: the ledger and
// vouchers of the period by transfer choice and branch, each voucher with its companions, the
// stamps only on what was sent and a first stamp kept; the file's rows kept by their whole key;
// a stop inside a voucher that leaves the file with whole vouchers and stamps only on them; a
// stamp that fails; and the round trip through both windows with the balances rebuilt.

#include "ActualizacionCuenta.h"
#include "BaseTemporaria.h"
#include "ConexionQueFalla.h"
#include "ConexionesConsolidador.h"
#include "EditFecha.h"
#include "FRMActualizacionCuenta.h"
#include "FRMGeneracionCuenta.h"
#include "FRMPathBD.h"
#include "GeneracionCuenta.h"
#include "ListaOpciones.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

using Consolidador::ConexionTemporaria;
using Consolidador::GeneracionCuenta;
using Consolidador::PasoExportacion;
using Fin = Consolidador::PasoExportacion::Fin;

// Seeds a small company with four vouchers, exports its customer accounts for December 2026 and
// compares two lists of text: archivo(), the rows that reached the file, and estampas(), the
// FECTRANS mark on the company's rows. Read together they show whether what was copied is also
// what was stamped. An export changes both sides, so SetUp() ends in reinicio() and the cases that
// need a fresh start call it again. Runs are steered by waiting dialog answers, by hooks on the
// progress labels that stop or break them at a chosen voucher, or by the real windows. kVieja is
// the stamp of the invoice sent before.
const QString kVieja = QStringLiteral("2026-11-30");

// The first four digits of NROINTERNO are the branch, so 001200000002 belongs to branch 0012. The
// seeded numbers are all different, which lets a number alone name a voucher in the lists.
class GeneracionDeCuentas : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        // An ASSERT that fails in the base SetUp() only returns from that function; without this
        // check the inserts below would run with no database ready.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(abroTemporaria("G"));
        // The file's tables have to exist by the end of SetUp(), when reinicio() deletes from
        // them.
        for (const QString &tabla : GeneracionCuenta::Tablas())
            ASSERT_EQ(Consolidador::CreoTablaTemporaria(tabla), QStringLiteral("S"));
        // Branch 0001: an invoice with a rate and a perception; branch 0012: a receipt applied
        // to it, with two retentions of one kind in two jurisdictions; an invoice sent before;
        // an invoice issued before the period.
        comprobante("0001", "000100000001", "FC", "2026-12-01");
        ejecuto(QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA) VALUES "
                               "('0001','000100000001','FC','1')"));
        ejecuto(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE,NROINTERNO,CODIGO,JURISDICCION) "
                               "VALUES ('0001','000100000001','FC','01')"));
        comprobante("0001", "001200000002", "RC", "2026-12-02");
        // The two rows differ only in JURISDICCION, so a copy keyed by voucher and TIPO alone
        // would merge them into one.
        for (const char *jurisdiccion : {"01", "02"})
            ejecuto(QStringLiteral("INSERT INTO CTACLIRETEN (CLIENTE,NROINTERNO,CODIGO,TIPO,"
                                   "JURISDICCION,IMPRETEN) VALUES ('0001','001200000002','RC',"
                                   "'I','%1',5)")
                        .arg(QString::fromLatin1(jurisdiccion)));
        // This row ties the two branches: CABEZA is the invoice of 0001, while APLICADO and
        // NROINTERNO are the receipt of 0012. SIGNO -1 with TOTALML 60 takes 60 off the invoice's
        // 100. The branch cases expect the row to follow its CABEZA.
        ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,"
                               "CODAPLICAD,NROINTERNO,FECEMISION,LETRA,NROREAL,SIGNO,SIGNOSALDO,"
                               "TOTALML,TOTALME) VALUES ('0001','000100000001','FC',"
                               "'001200000002','RC','001200000002','2026-12-02','X',"
                               "'001200000002',-1,1,60,0)"));
        comprobante("0002", "000100000003", "FC", "2026-12-03");
        ejecuto(QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA) VALUES "
                               "('0002','000100000003','FC','1')"));
        comprobante("0002", "000100000004", "FC", "2026-11-15");
        reinicio();
    }

    // A voucher and its ledger head, of the same issue date.
    void comprobante(const char *cliente, const char *interno, const char *codigo,
                     const char *fecha)
    {
        const QStringList v = {QString::fromLatin1(cliente), QString::fromLatin1(interno),
                               QString::fromLatin1(codigo), QString::fromLatin1(fecha)};
        ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,FECEMISION,"
                               "LETRA,NROREAL,SIGNOSALDO) VALUES ('%1','%2','%3','%4','X','%2',"
                               "1)")
                    .arg(v[0], v[1], v[2], v[3]));
        // Twelve zeros in APLICADO mark the row as a head, with nothing applied. %2 fills CABEZA,
        // NROINTERNO and NROREAL alike, so voucher 000100000001 is listed by archivo() as
        // 000100000001>000000000000.
        ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROINTERNO,FECEMISION,LETRA,NROREAL,SIGNO,SIGNOSALDO,TOTALML,"
                               "TOTALME) VALUES ('%1','%2','%3','000000000000','%3','%2','%4',"
                               "'X','%2',1,1,100,0)")
                    .arg(v[0], v[1], v[2], v[3]));
    }

    // The company as before any export (the third invoice and its head sent before), and the
    // file empty.
    void reinicio()
    {
        for (const char *tabla : {"CTACLI", "CTACLICOMP"}) {
            // Clears the stamps of all rows before putting the old one back, since an earlier run
            // in the same test may have stamped others. In CTACLI the second update reaches only
            // the invoice's head, the one row with that NROINTERNO.
            ejecuto(QStringLiteral("UPDATE %1 SET FECTRANS=NULL").arg(QString::fromLatin1(tabla)));
            ejecuto(QStringLiteral("UPDATE %1 SET FECTRANS='%2' WHERE NROINTERNO='000100000003'")
                        .arg(QString::fromLatin1(tabla), kVieja));
        }
        // With the file empty the run does not ask about keeping rows, so the single Aceptar given
        // by exporto() is enough.
        for (const QString &tabla : GeneracionCuenta::Tablas())
            enTemporaria(QStringLiteral("DELETE FROM ") + tabla);
    }

    // Gives its Aceptar before the run, because the answer must be waiting when the dialog opens.
    // A run that meets rows already in the file first asks whether to keep them, so the caller has
    // to give that answer before calling this.
    PasoExportacion::Fin exporto(const GeneracionCuenta &cuenta, PasoExportacion &paso)
    {
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        return paso.Corro(GeneracionCuenta::Tablas(), QStringLiteral("CTACLI"), cuenta.Copias());
    }
    PasoExportacion::Fin exporto(const GeneracionCuenta &cuenta)
    {
        PasoExportacion paso(QStringLiteral("Generación de Cuentas Corrientes Deudoras"));
        return exporto(cuenta, paso);
    }
    // The cases below show the codes at work: S takes what has no stamp, T what has one, A both.
    // An empty sucursal takes all the branches, and the first day counts as inside, since the
    // invoice of 2026-12-01 is sent.
    static GeneracionCuenta diciembre(const char *condicion, const char *sucursal = "")
    {
        GeneracionCuenta cuenta;
        cuenta.desde = QDate(2026, 12, 1);
        cuenta.hasta = QDate(2026, 12, 31);
        cuenta.condicion = QString::fromLatin1(condicion);
        cuenta.sucursal = QString::fromLatin1(sucursal);
        return cuenta;
    }

    // What the file holds: its vouchers, ledger rows ("head>applied") and companions.
    static QStringList archivo()
    {
        // The parts are joined in a fixed order and each is sorted, so whole lists can be compared
        // at once. A ledger head comes before its applications because twelve zeros sort first.
        return deArchivo(QStringLiteral("SELECT 'comprobante ' || NROINTERNO FROM CTACLICOMP "
                                        "ORDER BY NROINTERNO")) +
               deArchivo(QStringLiteral("SELECT 'libro ' || CABEZA || '>' || APLICADO FROM "
                                        "CTACLI ORDER BY CABEZA, APLICADO")) +
               deArchivo(QStringLiteral("SELECT 'tasa ' || NROINTERNO FROM CTACLITASAS ORDER BY "
                                        "NROINTERNO")) +
               deArchivo(QStringLiteral("SELECT 'percepcion ' || NROINTERNO FROM CTACLIPERCEP "
                                        "ORDER BY NROINTERNO")) +
               deArchivo(QStringLiteral("SELECT 'retencion ' || NROINTERNO || ' ' || TIPO || "
                                        "JURISDICCION FROM CTACLIRETEN ORDER BY NROINTERNO, "
                                        "JURISDICCION"));
    }
    // The company's stamps: "-" none, "=" the stamp of the earlier export, "+" one of now.
    QStringList estampas()
    {
        // Comparing with kVieja is what reveals an overwritten stamp: after T sends 000100000003
        // again its mark must still read "=", where a stamp written anew would read "+".
        const QString estado =
            QStringLiteral("CASE WHEN FECTRANS IS NULL THEN '-' WHEN FECTRANS='%1' THEN "
                           "'=' ELSE '+' END")
                .arg(kVieja);
        return columna(QStringLiteral("SELECT 'comprobante ' || NROINTERNO || ' ' || ") + estado +
                       QStringLiteral(" FROM CTACLICOMP ORDER BY NROINTERNO")) +
               columna(QStringLiteral("SELECT 'libro ' || CABEZA || '>' || APLICADO || ' ' || ") +
                       estado + QStringLiteral(" FROM CTACLI ORDER BY CABEZA, APLICADO"));
    }
};

const QString kCabeza = QStringLiteral(">000000000000");

TEST_P(GeneracionDeCuentas, ElPeriodoPorCondicionYSucursalConSusCompanierasEstampandoSoloLoEnviado)
{
    struct Caso
    {
        const char *condicion;
        const char *sucursal;
        QStringList archivo;
        QStringList estampas;
    };
    // The order is that of estampas(), and con() picks rows by position: 0 to 3 are vouchers, 4 to
    // 8 ledger rows. Seeding another voucher would shift these positions and the numbers given to
    // con().
    const QStringList sinEnviar = {
        "comprobante 000100000001 -",        "comprobante 000100000003 =",
        "comprobante 000100000004 -",        "comprobante 001200000002 -",
        "libro 000100000001>000000000000 -", "libro 000100000001>001200000002 -",
        "libro 000100000003>000000000000 =", "libro 000100000004>000000000000 -",
        "libro 001200000002>000000000000 -"};
    // Overwrites the last character, the mark, of the rows given: con({3, 8}) turns the receipt's
    // voucher and its ledger head to "+" and leaves the others as they were before the export.
    const auto con = [&sinEnviar](std::initializer_list<int> enviadas) {
        QStringList e = sinEnviar;
        for (int i : enviadas)
            e[i].replace(e[i].size() - 1, 1, QLatin1Char('+'));
        return e;
    };
    // None of the cases lists 000100000004: its date, 2026-11-15, keeps it out whatever the
    // condition, and its mark stays "-".
    const Caso casos[] = {
        {"S",
         "",
         {"comprobante 000100000001", "comprobante 001200000002", "libro 000100000001>000000000000",
          "libro 000100000001>001200000002", "libro 001200000002>000000000000", "tasa 000100000001",
          "percepcion 000100000001", "retencion 001200000002 I01", "retencion 001200000002 I02"},
         con({0, 3, 4, 5, 8})},
        // Branch "12" is branch 0012: the application to an invoice of branch 0001 stays, and
        // what stays is not stamped.
        {"S",
         "12",
         {"comprobante 001200000002", "libro 001200000002>000000000000",
          "retencion 001200000002 I01", "retencion 001200000002 I02"},
         con({3, 8})},
        // What was sent before goes again, keeping its first stamp.
        {"T",
         "",
         {"comprobante 000100000003", "libro 000100000003>000000000000", "tasa 000100000003"},
         sinEnviar},
        {"A",
         "1",
         {"comprobante 000100000001", "comprobante 000100000003", "libro 000100000001>000000000000",
          "libro 000100000001>001200000002", "libro 000100000003>000000000000", "tasa 000100000001",
          "tasa 000100000003", "percepcion 000100000001"},
         con({0, 4, 5})},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.condicion) + " sucursal '" + caso.sucursal + "'");
        // Each case needs the untouched company, or the stamps left by the one before would change
        // what S and T select.
        reinicio();
        ASSERT_EQ(exporto(diciembre(caso.condicion, caso.sucursal)), Fin::Terminado)
            << dialogos.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(archivo(), caso.archivo);
        EXPECT_EQ(estampas(), caso.estampas);
    }

    // Once everything of the period went, what was not sent finds nothing.
    reinicio();
    ASSERT_EQ(exporto(diciembre("S")), Fin::Terminado);
    // Kept to show that a run with nothing to send alters no mark. Such a run still ends as
    // Terminado.
    const QStringList despues = estampas();
    for (const QString &tabla : GeneracionCuenta::Tablas())
        enTemporaria(QStringLiteral("DELETE FROM ") + tabla);
    ASSERT_EQ(exporto(diciembre("S")), Fin::Terminado);
    EXPECT_EQ(archivo(), QStringList());
    EXPECT_EQ(estampas(), despues);
}

TEST_P(GeneracionDeCuentas, ConservandoLosDatosCadaCompanieraQuedaPorSuClaveEntera)
{
    // The condition has to be A: this run stamps what it sends, so a second one under S would find
    // nothing and the new amount would not reach the file.
    ASSERT_EQ(exporto(diciembre("A")), Fin::Terminado);
    ejecuto(QStringLiteral("UPDATE CTACLIRETEN SET IMPRETEN=7 WHERE JURISDICCION='02'"));
    dialogos.respondo(Dialogos::Respuesta::No); // the file's rows kept
    ASSERT_EQ(exporto(diciembre("A")), Fin::Terminado);
    // Two retentions of one kind stay two rows, each with its own latest values.
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT JURISDICCION || ' ' || CAST(IMPRETEN AS INTEGER) "
                                       "FROM CTACLIRETEN ORDER BY JURISDICCION")),
              (QStringList{"01 5", "02 7"}));
    // Three December vouchers, and below three heads and one application: the counts a single run
    // gives, so the second copy replaced rows instead of adding them.
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP")), QStringList{"3"});
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT COUNT(*) FROM CTACLI")), QStringList{"4"});
}

TEST_P(GeneracionDeCuentas, UnSiDentroDeUnComprobanteDejaEnElArchivoYEstampadosSoloLosEnteros)
{
    // Asked before the receipt's first retention: the receipt goes with none of them.
    PasoExportacion paso(QStringLiteral("Generación de Cuentas Corrientes Deudoras"));
    QString fase;
    // Label 2 brings the phase and label 1 the voucher in hand. Both are checked because the
    // receipt's ledger rows carry the same letter and number, and a stop in that earlier phase
    // would be a different case.
    paso.AlMostrar([&paso, &fase](int etiqueta, const QString &texto) {
        if (etiqueta == 2)
            fase = texto;
        else if (etiqueta == 1 && fase == QLatin1String("Comprobantes") &&
                 texto == QLatin1String("X - 001200000002"))
            paso.Cancelo();
    });
    int preguntas = 0;
    // Only the question about cancelling gets Si, and it is counted so that being asked twice
    // would show; the closing message gets Aceptar.
    dialogos.respondoPor([&preguntas](const Dialogos::Mensaje &m) {
        if (m.texto == Consolidador::kPreguntaCancelar)
            ++preguntas;
        return m.texto == Consolidador::kPreguntaCancelar ? Dialogos::Respuesta::Si
                                                          : Dialogos::Respuesta::Aceptar;
    });
    // Corro() is called directly because the answers come from the function above and not from the
    // Aceptar that exporto() gives.
    ASSERT_EQ(
        paso.Corro(GeneracionCuenta::Tablas(), QStringLiteral("CTACLI"), diciembre("S").Copias()),
        Fin::Interrumpido);
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(dialogos.textos().constLast(), QStringLiteral("Proceso Interrumpido"));
    const QStringList enArchivo = archivo();
    EXPECT_TRUE(enArchivo.contains(QStringLiteral("comprobante 000100000001")));
    // The seeded retentions all belong to the receipt, so one of them in the file would mean that
    // part of the voucher had been written.
    for (const QString &fila : enArchivo)
        EXPECT_FALSE(fila.startsWith(QStringLiteral("comprobante 0012")) ||
                     fila.startsWith(QStringLiteral("retencion")))
            << fila.toStdString();
    const QStringList e = estampas();
    EXPECT_TRUE(e.contains(QStringLiteral("comprobante 000100000001 +")));
    EXPECT_TRUE(e.contains(QStringLiteral("comprobante 001200000002 -")));
    // The ledger's phase had ended: its rows are in the file and stamped.
    EXPECT_TRUE(e.contains(QStringLiteral("libro 001200000002>000000000000 +")));
    EXPECT_TRUE(enArchivo.contains(QStringLiteral("libro 001200000002>000000000000")));
}

TEST_P(GeneracionDeCuentas,
       UnaEstampaQueFallaInterrumpeConElComprobanteSinEstamparYLoSiguienteLoTrae)
{
    PasoExportacion paso(QStringLiteral("Generación de Cuentas Corrientes Deudoras"));
    // Declared outside the hook so that the connection made there outlives the run and can be
    // questioned afterwards.
    std::unique_ptr<ConexionQueFalla> falla;
    QString fase;
    // The failing connection is made only when the first voucher is shown, because the count to 4
    // starts there: rates, perceptions, retentions, then the UPDATE. Adding or dropping a read for
    // each voucher means changing that number.
    paso.AlMostrar([&falla, &fase](int etiqueta, const QString &texto) {
        if (etiqueta == 2)
            fase = texto;
        // The first voucher's three companion reads, then its stamp.
        else if (etiqueta == 1 && fase == QLatin1String("Comprobantes") &&
                 texto == QLatin1String("X - 000100000001"))
            falla = std::make_unique<ConexionQueFalla>(*ConexionGestion, 4);
    });
    dialogos.respondoPor(RechazoLosFallos);
    ASSERT_EQ(
        paso.Corro(GeneracionCuenta::Tablas(), QStringLiteral("CTACLI"), diciembre("S").Copias()),
        Fin::Interrumpido);
    // Makes sure the hook was reached and the failure happened; the next check makes sure it
    // struck the stamp. Without them an Interrumpido for some other reason would pass.
    ASSERT_TRUE(falla && falla->fallo());
    EXPECT_TRUE(falla->sentencias().constLast().startsWith(QStringLiteral("UPDATE CTACLICOMP")))
        << falla->sentencias().constLast().toStdString();
    // Dropped before estampas() reads the company, so that the checks do not depend on the failing
    // connection.
    falla.reset();
    // The voucher is whole in the file, not stamped; nothing after it went.
    EXPECT_TRUE(archivo().contains(QStringLiteral("comprobante 000100000001")));
    EXPECT_FALSE(archivo().contains(QStringLiteral("comprobante 001200000002")));
    EXPECT_TRUE(estampas().contains(QStringLiteral("comprobante 000100000001 -")));

    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No); // the file's rows kept
    ASSERT_EQ(exporto(diciembre("S")), Fin::Terminado);
    // The first voucher was already in the file and, having no stamp, is sent again. Its number
    // appears once because the second copy falls on the same key.
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP ORDER BY NROINTERNO")),
              (QStringList{"000100000001", "001200000002"}));
    EXPECT_TRUE(estampas().contains(QStringLiteral("comprobante 000100000001 +")));
}

TEST_P(GeneracionDeCuentas, IdaYVueltaPorLasVentanasDevuelveLaCuentaConSusSaldosRehechos)
{
    // The name is padded to 15 characters so that the code starts at the sixteenth.
    for (const char *codigo : {"FC", "RC"})
        ejecuto(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121%1','%2')")
                .arg(QString::fromLatin1(codigo), QStringLiteral("Comprobante").leftJustified(15) +
                                                      QString::fromLatin1(codigo)));
    for (const char *cliente : {"0001", "0002"})
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('%1','C %1')")
                    .arg(QString::fromLatin1(cliente)));
    // Closed so that the windows open the file themselves, as they would in use.
    ConexionTemporaria->CloseDB();
    // Has to be in place before the click on Aceptar, as the folders window appears during the run
    // and needs someone to accept it.
    alMostrarse<Consolidador::FRMPathBD>(
        [](Consolidador::FRMPathBD *carpetas) { carpetas->BotonAceptar()->click(); });
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No); // the file exists: kept
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    {
        Consolidador::FRMGeneracionCuenta generacion;
        generacion.show();
        EXPECT_EQ(generacion.DesdeFecha()->Valor(), QDate::currentDate());
        // The condition is left at this first choice, and the result below shows that it selects
        // what has not been sent.
        EXPECT_EQ(generacion.Condicion()->ListIndex(), 0);
        generacion.DesdeFecha()->setValor(QDate(2026, 12, 1));
        generacion.HastaFecha()->setValor(QDate(2026, 12, 31));
        generacion.BotonAceptar()->click();
        ASSERT_EQ(generacion.Final(), Fin::Terminado)
            << dialogos.textos().join(QLatin1Char('|')).toStdString();
    }
    // The invoice sent before is not offered again.
    EXPECT_EQ(deArchivo(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP ORDER BY NROINTERNO")),
              (QStringList{"000100000001", "001200000002"}));

    // Empties the company's account, so that what is found there after the import can only have
    // come from the file.
    for (const QString &tabla : GeneracionCuenta::Tablas())
        ejecuto(QStringLiteral("DELETE FROM ") + tabla);
    // Also drops the texts of the export, so that constFirst() below is the first message of the
    // import.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si); // the file's origin
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::FRMActualizacionCuenta actualizacion;
    actualizacion.show();
    actualizacion.BotonAceptar()->click();
    ASSERT_EQ(actualizacion.Final(), Consolidador::PasoImportacion::Fin::Terminado)
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
    // The origin was the ledger's export, named by the file.
    EXPECT_TRUE(dialogos.textos().constFirst().startsWith(QStringLiteral("Generado por ")))
        << dialogos.textos().constFirst().toStdString();
    // The invoice's head rebuilt from both of its rows when the receipt brought its
    // application: 100 - 60.
    EXPECT_EQ(columna(QStringLiteral("SELECT CABEZA || ' ' || CAST(ROUND(SALDOML) AS INTEGER) "
                                     "FROM CTACLI WHERE APLICADO='000000000000' ORDER BY "
                                     "CABEZA")),
              (QStringList{"000100000001 40", "001200000002 100"}));
    // Two heads and the application. The other two invoices were deleted with the company's
    // account and had not travelled in the file.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLI")), QStringList{"3"});
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO || ' ' || TASA FROM CTACLITASAS")),
              QStringList{"000100000001 1"});
}

// Supplies the engines as parameters; the TEST_P bodies above do not run without an instantiation.
TMOX_MOTORES_DE_PRUEBA(GeneracionDeCuentas);

} // namespace
