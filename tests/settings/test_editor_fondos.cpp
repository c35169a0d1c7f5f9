// The funds tables window offscreen on both engines: the rows each family stores and reads
// back, the holiday dates and the checkbook's account, the multi-row entries written and
// deleted whole, the Datanet banks and codes with their transactions, and the rights per tab.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatanetFondos.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditoresDePrueba.h"
#include "EmpresaActual.h"
#include "FRMValores.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlError>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Dialogos::Respuesta;
using TablasCodificadas::ValorFecha;
using TablasCodificadas::ValorTexto;

// Fixture for the funds window tests. Each TEST_P below runs once per engine named by the macro at
// the end of the file, so a test has to insert the accounts and rows it needs itself. The lambdas
// in the case tables capture nothing and reach the window through the EditorTablas reference they
// receive.
class Fondos : public EditoresDePrueba
{
protected:
    // Adds one account to the chart, named after its number, so "1000" becomes "Cuenta 1000". A
    // failed ASSERT here returns from this helper alone: the test is marked failed but goes on
    // running, and later failures may come from the missing account.
    void cuenta(const QString &numero, const QString &tipo)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA) VALUES (?,?,?)"),
            {numero, tipo, QString(QStringLiteral("Cuenta ") + numero)}));
    }
};

// Each family's example, as the screen leaves it: the row stored and the fields the list
// click shows again.
TEST_P(Fondos, CadaFamiliaGrabaSuFilaYLaListaLaMuestra)
{
    // The statement code and the checkbook cases both hang from account 1000. Type B matters for
    // the checkbook, which refuses an account of another type.
    cuenta(QStringLiteral("1000"), QStringLiteral("B"));
    // Each case gives, in order, its name, the tab index, the lambda that fills the fields, the
    // key expected in TABLAS, the function expected under it, and the checks made after the row is
    // shown again.
    const std::vector<CasoDeFamilia> casos = {
        {"comisión de tarjeta", 1,
         [](EditorTablas &e) {
             // The key is the family prefix plus the typed code, SI341 and TC. The function pads
             // the description to 15 characters, so the origin falls at offset 15, the digits at
             // 16 and the type at 17: "C3T" here, followed by the commission right-aligned in
             // seven characters.
             escribo(e, QStringLiteral("TXTCodValor"), QStringLiteral("TC"));
             escribo(e, QStringLiteral("TXTDescValor"), QStringLiteral("Tarjeta"));
             e.PongoValor(QStringLiteral("OPTTipoCDT"), ValorTexto(QStringLiteral("T")));
             e.Control<EditNumero>(QStringLiteral("TXTComision"))->setValor(1.5);
         },
         QStringLiteral("SI341TC"),
         QStringLiteral("Tarjeta").leftJustified(15) + QStringLiteral("C3T    1.5"),
         [](EditorTablas &e) {
             const auto *comision = e.Control<EditNumero>(QStringLiteral("TXTComision"));
             EXPECT_DOUBLE_EQ(comision->Valor(), 1.5);
             // 1.5 has to appear with the digits 5000 after the separator. Comparing just the
             // ending keeps the check independent of whether the separator is a point or a comma.
             EXPECT_TRUE(comision->text().endsWith(QStringLiteral("5000"))) << "four decimals";
             // Type T leaves the origin list disabled; the stored C in front of the digits
             // therefore comes without the user choosing it.
             EXPECT_FALSE(e.Control(QStringLiteral("OPTProcedencia"))->isEnabled());
         }},
        {"feriado 7/3", 2,
         [](EditorTablas &e) {
             // The key puts the month before the day, both in two digits: day 7 and month 3 give
             // SI701 plus 0307. Reading back splits it again, so the boxes show 07 and 03 although
             // one digit was typed in each.
             escribo(e, QStringLiteral("TXTDiaFeriado"), QStringLiteral("7"));
             escribo(e, QStringLiteral("TXTMesFeriado"), QStringLiteral("3"));
             escribo(e, QStringLiteral("TXTDescFeriado"), QStringLiteral("Feriado"));
         },
         QStringLiteral("SI7010307"), QStringLiteral("Feriado"),
         [](EditorTablas &e) {
             EXPECT_EQ(texto(e, QStringLiteral("TXTDiaFeriado")), QStringLiteral("07"));
             EXPECT_EQ(texto(e, QStringLiteral("TXTMesFeriado")), QStringLiteral("03"));
         }},
        {"código de extracto 5", 3,
         [](EditorTablas &e) {
             // The account is padded to 12 characters before the two-character code, so 1000 is
             // followed by eight blanks and then "5 ". The trailing blank belongs to the key, and
             // a lookup without the padding would ask for a different key.
             escribo(e, QStringLiteral("TXTNumeroCta"), QStringLiteral("1000"));
             escribo(e, QStringLiteral("TXTCodExtracto"), QStringLiteral("5"));
             escribo(e, QStringLiteral("TXTCodComprobante"), QStringLiteral("DB"));
         },
         QStringLiteral("SI7111000        5 "), QStringLiteral("DB   0 N"),
         [](EditorTablas &e) {
             EXPECT_EQ(texto(e, QStringLiteral("TXTCodExtracto")), QStringLiteral("5"));
             // No counterpart account can be typed while the stored flag at offset 7 is N, as it
             // is in this new row.
             EXPECT_FALSE(e.Control(QStringLiteral("TXTContrapartida"))->isEnabled());
         }},
        {"texto de fondos", 5,
         [](EditorTablas &e) {
             // A two-letter code is padded to three, hence the blank that ends the expected key.
             escribo(e, QStringLiteral("TXTCodText"), QStringLiteral("T1"));
             escribo(e, QStringLiteral("TXTTexto"), QStringLiteral("Pagar a la orden"));
         },
         QStringLiteral("SI731T1 "), QStringLiteral("Pagar a la orden"),
         [](EditorTablas &e) {
             EXPECT_EQ(texto(e, QStringLiteral("TXTTexto")), QStringLiteral("Pagar a la orden"));
         }},
        {"chequera 7", 9,
         [](EditorTablas &e) {
             // The function joins fixed-width pieces: 1234 as 00001234, 50 as 0050, then 02012026,
             // one blank and 31122026. The sequence goes to the key as 007, after the account
             // padded to 12, and comes back to its box with the zeros.
             escribo(e, QStringLiteral("TXTCtaChequeras"), QStringLiteral("1000"));
             escribo(e, QStringLiteral("TXTSeqChequeras"), QStringLiteral("7"));
             escribo(e, QStringLiteral("TXTNIChequeras"), QStringLiteral("1234"));
             escribo(e, QStringLiteral("TXTCantChequeras"), QStringLiteral("50"));
             e.PongoValor(QStringLiteral("TXTVigencia0"), ValorFecha(QDate(2026, 1, 2)));
             e.PongoValor(QStringLiteral("TXTVigencia1"), ValorFecha(QDate(2026, 12, 31)));
         },
         QStringLiteral("SI3811000        007"), QStringLiteral("00001234005002012026 31122026"),
         [](EditorTablas &e) {
             EXPECT_EQ(texto(e, QStringLiteral("TXTSeqChequeras")), QStringLiteral("007"));
             EXPECT_EQ(e.Control<EditFecha>(QStringLiteral("TXTVigencia1"))->Valor(),
                       QDate(2026, 12, 31));
         }},
    };
    // One window runs through all the cases, changing tab between families, so a value left behind
    // by one family would show up in the next.
    FRMValores ventana;
    corroCasos(ventana, casos);
}

// Checks day and month as a pair. No year is typed, so 29/02 has to be accepted, while 30/02,
// 31/04, day 00, month 13 and a letter are each refused with one box. A refused date must leave no
// row.
TEST_P(Fondos, FechasDeFeriadoValidasEInvalidas)
{
    FRMValores ventana;
    ventana.SeleccionoTab(2);
    const struct
    {
        const char *dia;
        const char *mes;
        bool valida;
    } casos[] = {{"29", "02", true},  {"30", "02", false}, {"31", "04", false},
                 {"00", "05", false}, {"10", "13", false}, {"x", "05", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.dia) + "/" + c.mes);
        // Forgets the boxes of the previous case; otherwise the count of one below would include
        // them.
        dialogos.olvido();
        escribo(ventana, QStringLiteral("TXTDiaFeriado"), QString::fromLatin1(c.dia));
        escribo(ventana, QStringLiteral("TXTMesFeriado"), QString::fromLatin1(c.mes));
        escribo(ventana, QStringLiteral("TXTDescFeriado"), QStringLiteral("Feriado"));
        EXPECT_EQ(ventana.Acepto(), c.valida);
        if (!c.valida) {
            // Stops the test when no box was recorded, because first() on an empty list is not
            // valid.
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Fecha inválida"));
            EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Control de Fecha"));
        }
    }
    // The valid pair comes first in the table, so this list also proves that the five refusals
    // after it neither added a row nor removed 0229.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI701")), QStringList{QStringLiteral("SI7010229")});
}

// Three refusals, each by a different rule: an account that is not in the chart, one of type E
// where B is required, and a first number with a letter in it. Each one must show its own single
// message and store nothing.
TEST_P(Fondos, ChequeraConCuentaInexistenteDeCajaOConLetras)
{
    cuenta(QStringLiteral("CAJA"), QStringLiteral("E"));
    cuenta(QStringLiteral("1000"), QStringLiteral("B"));
    FRMValores ventana;
    ventana.SeleccionoTab(9);
    const struct
    {
        const char *cuenta;
        const char *inicial;
        const char *mensaje;
    } casos[] = {{"9999", "1", "Cuenta 9999 Inexistente"},
                 {"CAJA", "1", "La Cuenta debe ser de Tipo 'B'"},
                 {"1000", "12A4", "\"Nº Inicial\" debe tener sólo dígitos."}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        dialogos.olvido();
        escribo(ventana, QStringLiteral("TXTCtaChequeras"), QString::fromLatin1(c.cuenta));
        escribo(ventana, QStringLiteral("TXTSeqChequeras"), QStringLiteral("1"));
        escribo(ventana, QStringLiteral("TXTNIChequeras"), QString::fromLatin1(c.inicial));
        EXPECT_FALSE(ventana.Acepto());
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        // The expected text is decoded as UTF-8 because one message contains "Nº"; the Latin-1
        // conversion used for the typed values would spoil it.
        EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Chequeras"));
    }
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI381")).isEmpty());

    // A validity date that is no date is told as the checkbooks tell it.
    dialogos.olvido();
    // The boxes still hold account 1000 and the first number 12A4 from the last case. The single
    // box expected is nevertheless the date's, so the wrong date has to be reported ahead of the
    // wrong number.
    escribo(ventana, QStringLiteral("TXTCantChequeras"), QStringLiteral("50"));
    escribo(ventana, QStringLiteral("TXTVigencia1"), QStringLiteral("31/02/2026"));
    EXPECT_FALSE(ventana.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Fecha inválida."));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Chequeras"));
}

// Follows one cheque model through its whole life: saved as five rows, SI7415 with a padded code
// and 00 to 04, shown again from a line that is not the first, and deleted as a unit.
TEST_P(Fondos, ModeloDeChequeCincoFilasYCualquierLineaLoMuestra)
{
    FRMValores ventana;
    ventana.SeleccionoTab(6);
    // isVisibleTo asks whether the button would be visible if the window were. The window is not
    // shown in this test, so isVisible would be false whatever the tab did.
    EXPECT_TRUE(
        ventana.findChild<QPushButton *>(QStringLiteral("CMDFormato"))->isVisibleTo(&ventana));
    escribo(ventana, QStringLiteral("TXTModelo"), QStringLiteral("5"));
    escribo(ventana, QStringLiteral("TXTNombreFormato"), QStringLiteral("Galicia"));
    ventana.Control<QSpinBox>(QStringLiteral("SPNImporte1"))->setValue(101);
    ventana.Control<QSpinBox>(QStringLiteral("SPNCantLineas"))->setValue(12);
    // The line count drives the range of the line boxes: with 12 lines per cheque, SPNImporte0 may
    // not go beyond 12. The column set above, 101, belongs to SPNImporte1 and has a range of its
    // own.
    EXPECT_EQ(ventana.Control<QSpinBox>(QStringLiteral("SPNImporte0"))->maximum(), 12);
    escribo(ventana, QStringLiteral("TXTLiteral4"), QStringLiteral("NO A LA ORDEN"));
    ASSERT_TRUE(ventana.Acepto());
    const QStringList filas = clavesTablas(QStringLiteral("SI741"));
    ASSERT_EQ(filas.size(), 5);
    EXPECT_EQ(filas.first(), QStringLiteral("SI7415  00"));
    // The pieces of the model are spread over the rows: the column 101 opens row 00, the 12 lines
    // open row 02, and the last literal sits at offset 20 of row 04.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI7415  00")).left(3),
              QStringLiteral("101"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI7415  02")).left(8),
              QStringLiteral("12 1 06N"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI7415  04")).mid(20, 13),
              QStringLiteral("NO A LA ORDEN"));
    // A column outside 0 to 131 reads as 0; row "03" shows the model of row "00".
    ASSERT_TRUE(
        ConexionGestion->Execute(QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE=?"),
                                 {QStringLiteral("140"), QStringLiteral("SI7415  00")}));
    // The row was changed behind the window, so the list is read again. The fields are cleared
    // too, which means that whatever appears next was loaded by MuestroFila and is not left over
    // from typing.
    ventana.CargoLista();
    ventana.LimpioCampos();
    const int linea03 = lineaDe(ventana, QStringLiteral("5  03"));
    // A line that is not found would make the next call show nothing useful, so the test stops
    // here instead.
    ASSERT_GE(linea03, 0);
    ventana.MuestroFila(linea03);
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTModelo")), QStringLiteral("5"));
    // 140 is beyond 131 and falls back to 0. The other two values come from rows 02 and 04, which
    // the update did not touch, so one bad column does not spoil the rest of the model.
    EXPECT_EQ(ventana.Control<QSpinBox>(QStringLiteral("SPNImporte1"))->value(), 0);
    EXPECT_EQ(ventana.Control<QSpinBox>(QStringLiteral("SPNCantLineas"))->value(), 12);
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTLiteral4")), QStringLiteral("NO A LA ORDEN"));
    // The answer is queued before the call because Elimino asks its question while it runs.
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ventana.Elimino());
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI741")).isEmpty());
}

TEST_P(Fondos, AsignacionesDiezFilasBorraSoloSuCodigoYFalloNoDejaNinguna)
{
    FRMValores ventana;
    ventana.SeleccionoTab(7);
    // Saves an entry with just a code and one account. Clearing first keeps the fields of the
    // previous entry from travelling into the next one, and the result of Acepto lets the caller
    // decide whether success is expected.
    const auto grabo = [&](const char *codigo) {
        ventana.LimpioCampos();
        escribo(ventana, QStringLiteral("TXTCodCta"), QString::fromLatin1(codigo));
        escribo(ventana, QStringLiteral("TXTCaja0"), QStringLiteral("CAJA01"));
        return ventana.Acepto();
    };
    ASSERT_TRUE(grabo("1")) << textosMostrados().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(grabo("10"));
    // The blank after the 1 is what separates code 1 from code 10: their keys begin SI581V1 plus a
    // blank and SI581V10. Searching or deleting by SI581V1 alone would take in both entries.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI581V1 ")).size(), 10);
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI581V1 00")).mid(24, 6),
              QStringLiteral("CAJA01"));
    // Row 05 exists although nothing was typed for it. The entry is stored as ten rows, 00 to 09,
    // with the empty ones written as blanks.
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI581V1 05")).trimmed().isEmpty());
    // The extra row shares the code's prefix but ends in M in place of a row number, so a delete
    // that walked 00 to 09 would leave it behind.
    fila(QStringLiteral("SI581V1 M"), QStringLiteral("moneda del código"));
    // Any line of the entry shows it; the delete takes its rows and its currency row only.
    ventana.CargoLista();
    ventana.MuestroFila(lineaDe(ventana, QStringLiteral("V1 07")));
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTCodCta")), QStringLiteral("1"));
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTCaja0")), QStringLiteral("CAJA01"));
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ventana.Elimino());
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI581V1 ")).isEmpty());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI581V10")).size(), 10);

    // A write refused at row 3 of ten leaves no row of the entry.
    int escrituras = 0;
    ConexionGestion->setInterceptor([&](const QString &sentencia) -> std::optional<QSqlError> {
        // The counter moves just on inserts into TABLAS, since the && skips it for other
        // statements. The first two inserts go through and the third fails, so there is something
        // to undo.
        if (sentencia.contains(QStringLiteral("INSERT INTO TABLAS")) && ++escrituras == 3)
            return QSqlError(QStringLiteral("inyectado"), QStringLiteral("fila 3"),
                             QSqlError::StatementError);
        return std::nullopt;
    });
    dialogos.olvido();
    EXPECT_FALSE(grabo("22"));
    // The interceptor is removed before the checks. It also holds a reference to the local
    // counter, which is gone once the test ends.
    ConexionGestion->setInterceptor({});
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI581V22")).isEmpty());
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
}

// Walks the Datanet tab through its operations in one window. The steps build on each other: banks
// 007, 001 and 002 are created in that order, and the row counts and grid positions further down
// depend on it.
TEST_P(Fondos, DatanetGrabaBorraYCopiaEnTransacciones)
{
    FRMValores ventana;
    ventana.SeleccionoTab(8);
    DatanetFondos &d = *ventana.Datanet();
    EXPECT_FALSE(ventana.Lista()->isVisible() && ventana.isVisible());
    // With no bank stored there is nothing for a code to belong to, so the codes page starts
    // disabled and opens after the first bank is saved.
    EXPECT_FALSE(d.TABDatos()->isTabEnabled(1));

    d.TXTDNCodigo()->setText(QStringLiteral("7"));
    d.TXTDNDesc()->setText(QStringLiteral("Banco Siete"));
    ASSERT_TRUE(ventana.Acepto());
    // The bank number is filled to three digits, 7 to 007, and the box shows it so. The bank's own
    // row uses that number followed by five dots where a code's row carries the code.
    EXPECT_EQ(d.TXTDNCodigo()->text(), QStringLiteral("007"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI791007.....")).trimmed(),
              QStringLiteral("Banco Siete"));
    EXPECT_TRUE(d.TABDatos()->isTabEnabled(1));
    // Acepto and Cancelo act on the page in front: with the codes page current, the next save
    // writes a code, 12 stored as 012 under bank 007, and not the bank.
    d.TABDatos()->setCurrentIndex(1);
    d.TXTDNDatanet()->setText(QStringLiteral("12"));
    d.TXTDNExtracto()->setText(QStringLiteral("05"));
    ASSERT_TRUE(ventana.Acepto());
    EXPECT_EQ(d.TXTDNDatanet()->text(), QStringLiteral("012"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI791007012")).left(2),
              QStringLiteral("05"));
    // The grid of codes counts one line although the bank has two rows in TABLAS; the row with the
    // dots is not a code.
    EXPECT_EQ(d.TablaI()->CantidadFilas(), 1);
    // "&Cancelar" on the codes turns back to the banks; the window stays.
    ventana.Cancelo();
    EXPECT_EQ(d.TABDatos()->currentIndex(), 0);

    // A bank with letters is refused.
    dialogos.olvido();
    d.TXTDNCodigo()->setText(QStringLiteral("1A"));
    EXPECT_FALSE(ventana.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    // Two rows remain, the bank 007 and its code 012, so the refused number left nothing.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI791")).size(), 2);

    // Bank 001 with two codes, copied onto a new 002: the bank row and one row per code with
    // the same statement codes; 001 unchanged.
    d.TXTDNCodigo()->setText(QStringLiteral("1"));
    d.TXTDNDesc()->setText(QStringLiteral("Banco Uno"));
    ASSERT_TRUE(ventana.Acepto());
    d.TABDatos()->setCurrentIndex(1);
    for (const auto &[datanet, extracto] : {std::pair{"5", "DB"}, std::pair{"77", "CR"}}) {
        d.TXTDNDatanet()->setText(QString::fromLatin1(datanet));
        d.TXTDNExtracto()->setText(QString::fromLatin1(extracto));
        ASSERT_TRUE(ventana.Acepto());
    }
    ventana.Cancelo();
    // The copy takes its source from the current line of the grid and its target from the typed
    // number. This confirms that the line is on 001 before 2 is typed as the target.
    ASSERT_EQ(d.Tabla()->Texto(d.Tabla()->FilaActual(), 0), QStringLiteral("001"));
    d.TXTDNCodigo()->setText(QStringLiteral("2"));
    ASSERT_TRUE(d.Copio());
    // The number 2 becomes 002 in all three keys. The bank row is listed first because a dot comes
    // before the digits in character order.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI791002")),
              (QStringList{QStringLiteral("SI791002....."), QStringLiteral("SI791002005"),
                           QStringLiteral("SI791002077")}));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI791002077")).left(2),
              QStringLiteral("CR"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI791002.....")).trimmed(),
              QStringLiteral("Banco Uno"));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI791001")).size(), 3);
    // Onto an existing bank it asks; No changes nothing. Onto itself it is refused.
    d.Tabla()->setFilaActual(2); // 007
    d.TXTDNCodigo()->setText(QStringLiteral("002"));
    dialogos.olvido();
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(d.Copio());
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Reemplaza la codificación para el banco 002?"));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI791002")).size(), 3);
    d.Tabla()->setFilaActual(2);
    d.TXTDNCodigo()->setText(QStringLiteral("007"));
    dialogos.olvido();
    EXPECT_FALSE(d.Copio());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(clavesTablas(QStringLiteral("SI791007")).size(), 2);

    // A failure inside the bank delete shows its box and rolls back.
    ConexionGestion->setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
        if (sentencia.contains(QStringLiteral("DELETE")))
            return QSqlError(QStringLiteral("inyectado"), QStringLiteral("borrado"),
                             QSqlError::StatementError);
        return std::nullopt;
    });
    d.Tabla()->setFilaActual(1); // 002
    dialogos.olvido();
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(ventana.Elimino());
    ConexionGestion->setInterceptor({});
    // The last box is checked because the question came before it. Its beginning is enough: what
    // follows the line break is the detail of the error.
    EXPECT_TRUE(textosMostrados().last().startsWith(
        QStringLiteral("Error al Eliminar Codificación de Banco\n")));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI791002")).size(), 3);

    // Deleting every bank leaves no code and "&Códigos" disabled; no "Confirma" is asked.
    for (int i = 0; i < 3; ++i) {
        d.Tabla()->setFilaActual(0);
        dialogos.olvido();
        dialogos.respondo(Respuesta::Si);
        ASSERT_TRUE(ventana.Elimino());
        EXPECT_FALSE(textosMostrados().contains(QStringLiteral("Confirma la eliminación ?")));
    }
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI791")).isEmpty());
    EXPECT_FALSE(d.TABDatos()->isTabEnabled(1));
}

// Two rules about the keys of codes: a code may not take the key of the bank's own row, and saving
// and deleting must turn a typed bank number into the same three digits.
TEST_P(Fondos, DatanetCodigosConLaClaveDelBancoComoLaGrabaYSinPisarSuFila)
{
    FRMValores ventana;
    ventana.SeleccionoTab(8);
    DatanetFondos &d = *ventana.Datanet();
    d.TXTDNCodigo()->setText(QStringLiteral("7"));
    d.TXTDNDesc()->setText(QStringLiteral("Banco Siete"));
    ASSERT_TRUE(ventana.Acepto());
    d.TABDatos()->setCurrentIndex(1);

    // Five dots are the bank row's own key: saved as a code they would overwrite the bank's
    // description with a statement code.
    d.TXTDNDatanet()->setText(QStringLiteral("....."));
    d.TXTDNExtracto()->setText(QStringLiteral("05"));
    dialogos.olvido();
    EXPECT_FALSE(ventana.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Datanet"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI791007.....")).trimmed(),
              QStringLiteral("Banco Siete"));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI791")), QStringList{QStringLiteral("SI791007.....")});

    // The bank typed as "7" saves its code under 007; the delete must reach the same row.
    d.TXTDNCodigo()->setText(QStringLiteral("7"));
    d.TXTDNDatanet()->setText(QStringLiteral("12"));
    ASSERT_TRUE(ventana.Acepto());
    ASSERT_EQ(clavesTablas(QStringLiteral("SI791007")).size(), 2);
    // The number is typed again without zeros so that the delete has to fill it by itself, instead
    // of profiting from a box already completed by the save.
    d.TXTDNCodigo()->setText(QStringLiteral("7"));
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ventana.Elimino());
    // Deleting from the codes page removes code 012 and leaves the bank row in place.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI791")), QStringList{QStringLiteral("SI791007.....")});
}

// Rights are judged for the tab in use when an operation is tried, not for the window as a whole.
// The buttons stay enabled, the bank is saved, and the holiday tab refuses both saving and
// deleting.
TEST_P(Fondos, UsuarioInhabilitadoEnFeriadosUsaLasDemasPestanias)
{
    // The profile and the key of the rights row both carry the user name filled to eight
    // characters. With a different padding the row would not match the user and the restriction
    // would not apply.
    PerfilUsuario = QStringLiteral("PEPE    1");
    fila(QStringLiteral("SI051PEPE    TF"), QStringLiteral("NNS"));
    FRMValores ventana;
    EXPECT_TRUE(ventana.CMDAceptar()->isEnabled());
    EXPECT_TRUE(ventana.CMDEliminar()->isEnabled());
    // No tab has been selected yet, so this writes on the one the window opens with, and bank 011
    // is stored as SI351011.
    escribo(ventana, QStringLiteral("TXTCodBanco"), QStringLiteral("011"));
    escribo(ventana, QStringLiteral("TXTDescBanco"), QStringLiteral("Nación"));
    EXPECT_TRUE(ventana.Acepto());
    ventana.SeleccionoTab(2);
    dialogos.olvido();
    escribo(ventana, QStringLiteral("TXTDiaFeriado"), QStringLiteral("25"));
    escribo(ventana, QStringLiteral("TXTMesFeriado"), QStringLiteral("12"));
    EXPECT_FALSE(ventana.Acepto());
    EXPECT_FALSE(ventana.Elimino());
    // One box for the save and one for the delete. No answer was queued, as the refusal comes
    // without a question.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados().first().titulo,
              QStringLiteral("Inhabilitación de la Operación"));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI701")).isEmpty());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI351")), QStringList{QStringLiteral("SI351011")});
}

TEST_P(Fondos, CodigoDeValorSegunTipoYCuotas)
{
    // A row of just 18 characters: origin P at offset 15, digit count 9 at 16 and type C at 17.
    // What would come later in the function is missing, and the window has to fill it with
    // defaults.
    fila(QStringLiteral("SI341CH"),
         QStringLiteral("Cheque").leftJustified(15) + QStringLiteral("P9C"));
    FRMValores ventana;
    ventana.SeleccionoTab(1);
    ventana.MuestroFila(0);
    EXPECT_EQ(ventana.Control<QSpinBox>(QStringLiteral("SPNDigitos"))->value(), 3)
        << "a stored 9 is outside 3 to 8";
    EXPECT_EQ(ventana.ValorDe(QStringLiteral("COMMedioDePago")).texto.trimmed(), QString())
        << "a line without position 51 selects Ninguno";
    // Type C is the reverse of the card: the origin can be chosen and the commission cannot.
    EXPECT_TRUE(ventana.Control(QStringLiteral("OPTProcedencia"))->isEnabled());
    EXPECT_FALSE(ventana.Control(QStringLiteral("TXTComision"))->isEnabled());
    // One digit is stored: the instalments stop at 9.
    auto *cuotas = ventana.Control<QSpinBox>(QStringLiteral("SPNCuotas"));
    EXPECT_EQ(cuotas->maximum(), 9);
    // The wording depends on the instalments once the type is T: with 3 the days are those of the
    // first instalment and the box for the rest appears, with 1 the label changes back and the box
    // hides.
    ventana.PongoValor(QStringLiteral("OPTTipoCDT"), ValorTexto(QStringLiteral("T")));
    cuotas->setValue(3);
    EXPECT_EQ(ventana.Etiqueta(QStringLiteral("TXTDias"))->text(),
              QStringLiteral("Días primera cuota"));
    EXPECT_TRUE(ventana.Control(QStringLiteral("TXTRest"))->isVisibleTo(&ventana));
    cuotas->setValue(1);
    EXPECT_EQ(ventana.Etiqueta(QStringLiteral("TXTDias"))->text(),
              QStringLiteral("Días de acreditación"));
    EXPECT_FALSE(ventana.Control(QStringLiteral("TXTRest"))->isVisibleTo(&ventana));
    // "None" fixes the origin to none, and it is stored although its list is disabled.
    ventana.PongoValor(QStringLiteral("OPTTipoCDT"), ValorTexto(QStringLiteral("N")));
    ASSERT_TRUE(ventana.Acepto());
    // Offset 15 is the origin, 16 the digits and 17 the type. The P became N along with the type,
    // and the 3 shown in place of the stored 9 is what gets saved.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341CH")).mid(15, 3),
              QStringLiteral("N3N"));
}

// Editing a statement code treats two kinds of absence differently: a side left unchosen keeps the
// stored letter, whereas switching off the automatic movement blanks the fields that depended on
// it.
TEST_P(Fondos, ExtractoSinLadoConservaElGuardadoYSinMovimientoDejaBlancos)
{
    // Written as the program writes its keys, the trailing blank of the code included.
    ASSERT_TRUE(RutinasDorsel::GraboTablas(
        QStringLiteral("I"), QStringLiteral("SI7111000        5 "),
        QStringLiteral("DB H 2 S CTA-CONTRA   N      CC1         AN1         001")));
    FRMValores ventana;
    ventana.SeleccionoTab(3);
    ventana.MuestroFila(0);
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTContrapartida")), QStringLiteral("CTA-CONTRA"));
    ventana.PongoValor(QStringLiteral("OPTTipo"), ValorTexto(QString()));
    // Makes sure that no side is selected. If H were still chosen, the check on the stored side
    // would pass without testing anything.
    ASSERT_EQ(ventana.ValorDe(QStringLiteral("OPTTipo")).texto, QString());
    // Unchecking the box empties the counterpart at once, before the save, and turns the S at
    // offset 7 into N.
    ventana.Control<QCheckBox>(QStringLiteral("CHKMovAutomatico"))->setChecked(false);
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTContrapartida")), QString());
    ASSERT_TRUE(ventana.Acepto());
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI7111000        5 "));
    EXPECT_EQ(f.mid(3, 1), QStringLiteral("H")) << "no side chosen: the stored one stays";
    EXPECT_EQ(f.mid(7, 1), QStringLiteral("N"));
    // Each pair is a position counted from 1 and a width, hence the minus one for mid. Position
    // 10, for example, is offset 9, where CTA-CONTRA stood.
    for (const auto &[desde, ancho] :
         {std::pair{10, 12}, std::pair{30, 12}, std::pair{50, 12}, std::pair{70, 3}})
        EXPECT_TRUE(f.mid(desde - 1, ancho).trimmed().isEmpty()) << desde;
}

TEST_P(Fondos, RotulosDeLasAsignacionesPorOrigenYPais)
{
    // The country is global data, so it is set before the window is built. The inner block
    // destroys that window before the value is cleared for the second one.
    DatosGenerales.PAIS = QStringLiteral("Z");
    {
        FRMValores brasil;
        brasil.SeleccionoTab(7);
        brasil.PongoValor(QStringLiteral("OPTVenProv"), ValorTexto(QStringLiteral("P")));
        // Showing line -1, which is no line, and clearing the fields must both leave the
        // withholdings hidden; either could otherwise bring the group back.
        brasil.MuestroFila(-1);
        brasil.LimpioCampos();
        EXPECT_FALSE(
            brasil.Control(QStringLiteral("TXTGan0"))->parentWidget()->isVisibleTo(&brasil))
            << "no withholdings in this country";
    }
    DatosGenerales.PAIS.clear();
    FRMValores ventana;
    ventana.SeleccionoTab(7);
    auto *origen = ventana.Control<ListaOpciones>(QStringLiteral("OPTVenProv"));
    // isHidden tells whether the widget itself was hidden, which works without showing the window.
    EXPECT_FALSE(ventana.Control(QStringLiteral("TXTRetOtras6"))->isHidden());
    origen->setListIndex(1);
    EXPECT_TRUE(ventana.Control(QStringLiteral("TXTRetOtras6"))->isHidden());
    EXPECT_TRUE(ventana.Control(QStringLiteral("TXTRetOtras9"))->isHidden());
    EXPECT_EQ(ventana.Etiqueta(QStringLiteral("TXTRetIB0"))->text(), QStringLiteral("IIBB"));
    // Index 2 does not set the visibility of these boxes, so they are still hidden because index 1
    // was chosen just before. Going to index 2 directly would start from a different state.
    origen->setListIndex(2);
    EXPECT_TRUE(ventana.Control(QStringLiteral("TXTRetOtras6"))->isHidden())
        << "petty cash leaves them as they were";
    EXPECT_EQ(ventana.Etiqueta(QStringLiteral("TXTCaja0"))->text(), QStringLiteral("IVA"));
    EXPECT_EQ(ventana.Etiqueta(QStringLiteral("TXTCaja1"))->text(), QStringLiteral("N.I."));
}

// Two entrances lead to a notice: a right click on an account box and the button of the cheque
// model tab. Each must show it exactly once, and the account box must stay empty.
TEST_P(Fondos, ConsultasYAsistenteQueAunNoEstanDicenloYNadaCambia)
{
    FRMValores ventana;
    dialogos.olvido();
    QTest::mousePress(ventana.Control(QStringLiteral("TXTCtaML")), Qt::RightButton);
    ventana.SeleccionoTab(6);
    ventana.findChild<QPushButton *>(QStringLiteral("CMDFormato"))->click();
    EXPECT_EQ(textosMostrados(),
              (QStringList{QStringLiteral("Esta opción aún no está disponible."),
                           QStringLiteral("Esta opción aún no está disponible.")}));
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTCtaML")), QString());
}

TEST_P(Fondos, FeriadoEnCeroNoBorraYChequeraDeMasCifrasSeRechaza)
{
    fila(QStringLiteral("SI7010101"), QStringLiteral("Año nuevo"));
    cuenta(QStringLiteral("1000"), QStringLiteral("B"));
    FRMValores ventana;
    ventana.SeleccionoTab(2);
    // Day 00 is not a date, so even with a Yes waiting the delete returns false and the row for 1
    // January stays.
    escribo(ventana, QStringLiteral("TXTDiaFeriado"), QStringLiteral("00"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(ventana.Elimino());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI701")).size(), 1);

    ventana.SeleccionoTab(9);
    dialogos.olvido();
    escribo(ventana, QStringLiteral("TXTCtaChequeras"), QStringLiteral("1000"));
    escribo(ventana, QStringLiteral("TXTSeqChequeras"), QStringLiteral("1"));
    // The boxes take no more digits than their fields hold, and only digits are saved.
    escribo(ventana, QStringLiteral("TXTCantChequeras"), QStringLiteral("12345"));
    // The quantity is stored in four digits, so the fifth is cut while typing and 12345 stays as
    // 1234.
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTCantChequeras")), QStringLiteral("1234"));
    // The second character is the letter O, not a zero. It fits the width, so the refusal has to
    // come from the check on digits, and the message has to name the field.
    escribo(ventana, QStringLiteral("TXTCantChequeras"), QStringLiteral("5O"));
    EXPECT_FALSE(ventana.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.contains(QStringLiteral("Cantidad de Cheques")));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI381")).isEmpty());
}

// Creates the runs for each engine. A TEST_P suite that is not instantiated runs none of its
// tests, and the macro stays inside the unnamed namespace because the fixture lives there.
TMOX_MOTORES_DE_PRUEBA(Fondos);

} // namespace
