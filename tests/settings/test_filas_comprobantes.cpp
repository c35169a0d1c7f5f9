// The rows beside the voucher codes: statistics-update codes, operation types, print copies and
// print-format lines, composed without a window and stored character by character.

#include "CamposFijos.h"
#include "CodigosComprobante.h"
#include "CodigosEstadisticas.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "CopiasComprobante.h"
#include "DosPuestos.h"
#include "EmpresaDePrueba.h"
#include "LineasFormato.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each case goes through ArmoFuncion, which gives either a row of 100 characters or a refusal
// naming the field at fault. An accepted row is then read by LeoFuncion, so writing and reading
// are held to the same positions.
TEST(LineasFormato, CasosDeGrabacion)
{
    using LineasFormato::Campo;
    using LineasFormato::Linea;
    struct Caso
    {
        // Shown by SCOPED_TRACE when a check fails, the only sign of which row of the table was
        // running.
        const char *nombre;
        // Voucher type handed to ArmoFuncion beside the line. The same line can be valid for one
        // type and refused for another.
        const char *tipo;
        Linea linea;
        const char *funcion; // right-trimmed; nullptr when refused
        // Field the refusal must name; Ninguno goes with an accepted line.
        Campo campo;
    };
    // Format "1" and sequence "001" are fixed because neither appears in the composed row; the
    // cases differ only in what the row stores or the rules look at.
    const auto linea = [](const char *sector, const char *numero, int columna, const char *dato,
                          int longitud, const char *literal) {
        Linea l;
        l.formato = QStringLiteral("1");
        l.sector = QString::fromLatin1(sector);
        l.secuencia = QStringLiteral("001");
        l.linea = QString::fromLatin1(numero);
        l.columna = columna;
        l.dato = QString::fromLatin1(dato);
        l.longitud = longitud;
        l.literal = QString::fromLatin1(literal);
        return l;
    };
    Linea separada = linea("C", "3", 40, "N05", 12, "");
    separada.separadores = true;
    separada.decimales = QStringLiteral("I");
    // Decimals are set on purpose to show that they are dropped: in "3040A0130 D" the tenth
    // character stays blank although "2" was given, and D follows as the alignment.
    Linea derecha = linea("C", "3", 40, "A01", 30, "");
    derecha.alineacion = QStringLiteral("D");
    derecha.decimales = QStringLiteral("2"); // a text takes no decimals
    // Length 0 asks for the length of the literal itself: TRANSPORTE has ten letters, so the row
    // carries 10. The forced mark is the S after the L.
    Linea forzada = linea("P", "1", 20, "L", 0, "TRANSPORTE");
    forzada.forzar = true;
    // Copied from forzada after the flag is set, so the sector is the only difference between the
    // two cases and the S turns to N because of it alone.
    Linea sinForzar = forzada;
    sinForzar.sector = QStringLiteral("C"); // only the footer carries over
    const Caso casos[] = {
        {"línea 2 de los items de una orden de pago", "OP", linea("I", "2", 1, "A01", 10, ""),
         nullptr, Campo::Linea},
        {"línea 1 de los items de una orden de pago", "OP", linea("I", "1", 1, "A01", 10, ""),
         "1001A0110 I", Campo::Ninguno},
        {"literal TOTAL sin longitud", "FC", linea("P", "5", 50, "L", 0, "TOTAL"),
         "5050LN 05 NTOTAL", Campo::Ninguno},
        {"dato en la columna 10 con leyenda", "FC", linea("C", "1", 10, "A01", 20, "Sr."), nullptr,
         Campo::Columna},
        {"dato en la columna 16 con leyenda", "FC", linea("C", "1", 16, "A01", 20, "Sr."),
         "1016A0120 ISr.", Campo::Ninguno},
        {"número con separadores e importes", "FC", separada, "3040N0512IS", Campo::Ninguno},
        {"texto a la derecha sin decimales", "FC", derecha, "3040A0130 D", Campo::Ninguno},
        {"literal forzado en el pie", "FC", forzada, "1020LS 10 NTRANSPORTE", Campo::Ninguno},
        {"literal fuera del pie no se fuerza", "FC", sinForzar, "1020LN 10 NTRANSPORTE",
         Campo::Ninguno},
        {"longitud de tres cifras", "FC", linea("C", "1", 1, "A01", 100, ""), nullptr,
         Campo::Longitud},
        {"columna de cuatro cifras", "FC", linea("C", "1", 1000, "A01", 10, ""), nullptr,
         Campo::Columna},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // ArmoFuncion gets a copy, and the checks after reading compare with this copy and not
        // with the table, whose literal cases start at length 0 while their rows carry 05 or 10.
        Linea l = c.linea;
        LineasFormato::Rechazo rechazo;
        const std::optional<QString> f =
            LineasFormato::ArmoFuncion(l, QString::fromLatin1(c.tipo), rechazo);
        // Checked for accepted lines as well, so a row that is composed but still reports a field
        // fails.
        EXPECT_EQ(rechazo.campo, c.campo) << rechazo.mensaje.toStdString();
        // A refusal must give no row and must carry a text for the user. There is nothing to read
        // back, so the loop goes on to the next case.
        if (c.funcion == nullptr) {
            EXPECT_FALSE(f);
            EXPECT_FALSE(rechazo.mensaje.isEmpty());
            continue;
        }
        // Fatal, since the lines below dereference the optional.
        ASSERT_TRUE(f);
        // The size is checked apart because the next comparison trims the row and would hide
        // missing padding.
        EXPECT_EQ(f->size(), 100);
        EXPECT_EQ(f->trimmed(), QString::fromLatin1(c.funcion));
        // Read back, the line is the one written.
        const Linea leida = LineasFormato::LeoFuncion(QStringLiteral("SI6411C001"), *f);
        EXPECT_EQ(leida.columna, l.columna);
        EXPECT_EQ(leida.longitud, l.longitud);
        EXPECT_EQ(leida.literal, l.literal);
        // Only the first character is compared: in a literal row the character after L is the
        // forced mark, not part of what the line was given.
        EXPECT_EQ(leida.dato.left(1), l.dato.left(1));
    }
    // A field without a prefix leaves position 12 to the end blank.
    Linea sobre = linea("I", "1", 1, "A01", 10, "");
    LineasFormato::Rechazo rechazo;
    const std::optional<QString> f =
        LineasFormato::ArmoFuncion(sobre, QStringLiteral("RC"), rechazo);
    ASSERT_TRUE(f);
    // Offset 11 is the twelfth position, and 100 - 11 leaves 89 blanks.
    EXPECT_EQ(f->mid(11), blancos(89));
    // The answer is the message itself, or nothing when the sector suits the type: P is refused
    // for DC, while C is accepted for FR.
    EXPECT_EQ(LineasFormato::SectorErroneo(QStringLiteral("DC"), QStringLiteral("P")),
              QStringLiteral("Sector Erroneo"));
    EXPECT_FALSE(LineasFormato::SectorErroneo(QStringLiteral("FR"), QStringLiteral("C")));
}

TEST(CopiasComprobante, CasosDeLaFila)
{
    // The key is the fixed prefix SI141 followed by type, print code and sequence with nothing
    // between them, so each part has to keep its width for the key to be read back.
    EXPECT_EQ(
        CopiasComprobante::Clave(QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("2")),
        QStringLiteral("SI141FC12"));
    // Only some members are set. The rest keep the defaults of Copia, which the expected row shows
    // as 10 items, one form, format 1 and continuous paper.
    CopiasComprobante::Copia c;
    c.tipo = QStringLiteral("FC");
    c.descripcion = QStringLiteral("Original");
    c.valorizado = true;
    // Two characters, but each half of the row has room for one: P goes in the half and 3 near the
    // end, after the mail mark. Printer "7" of the B half leaves a blank in its second place.
    c.otras.impresora = QStringLiteral("P3");
    c.otras.leyenda = QStringLiteral("ORIGINAL");
    c.letraB.lineasCabeza = 3;
    c.letraB.comprobantes = 2;
    c.letraB.formato = QStringLiteral("2");
    c.letraB.impresora = QStringLiteral("7");
    c.letraB.continuo = false;
    c.letraB.itemsIngresar = 25;
    QString error;
    // The second argument stands for the row already stored. The fields fill 15 + 1 + 27 + 27 + 3
    // = 73 characters, so the last 27 must come through as the x's given here.
    const std::optional<QString> f =
        CopiasComprobante::ArmoFuncion(c, QString(100, QLatin1Char('x')), error);
    ASSERT_TRUE(f) << error.toStdString();
    // Name, valued; the other letters' half (lines 00/10/00, one form, format 1, printer "P",
    // continuous, legend, 00 to enter); the B half; mail, the printers' second characters.
    EXPECT_EQ(*f, QStringLiteral("Original       S") +
                      QStringLiteral("0010001"
                                     "1PS") +
                      QStringLiteral("ORIGINAL       00") +
                      QStringLiteral("031000"
                                     "227N") +
                      blancos(15) + QStringLiteral("25") + QStringLiteral("N3 ") +
                      QString(27, QLatin1Char('x')));
    const CopiasComprobante::Copia leida =
        CopiasComprobante::LeoFuncion(QStringLiteral("SI141FC12"), *f);
    // The two separate characters are joined again on reading, and a printer of one character
    // comes back without the blank.
    EXPECT_EQ(leida.otras.impresora, QStringLiteral("P3"));
    EXPECT_EQ(leida.letraB.impresora, QStringLiteral("7"));
    EXPECT_EQ(leida.letraB.itemsIngresar, 25);
    EXPECT_FALSE(leida.letraB.continuo);
    // The sequence was never set in c and is not in the row; it can only come from the last
    // character of the key.
    EXPECT_EQ(leida.secuencia, QStringLiteral("2"));
    // What does not fit its digits is refused, never cut.
    c.otras.items = 100;
    // Items have two digits, so 100 does not fit. The message must name the field, since the user
    // has several quantities to choose from.
    EXPECT_FALSE(CopiasComprobante::ArmoFuncion(c, {}, error));
    EXPECT_TRUE(error.contains(QStringLiteral("Cantidad de Items"))) << error.toStdString();
    // Put back to a valid value so that the next refusal can only come from the number of forms.
    c.otras.items = 10;
    c.letraB.comprobantes = 10;
    // The number of forms has a single digit, so 10 is already too large.
    EXPECT_FALSE(CopiasComprobante::ArmoFuncion(c, {}, error));
    // A short stored row reads padded.
    const CopiasComprobante::Copia corta =
        CopiasComprobante::LeoFuncion(QStringLiteral("SI141RC1"), QStringLiteral("Dupl"));
    EXPECT_EQ(corta.descripcion, QStringLiteral("Dupl"));
    // A blank quantity reads as 0, not as the 10 a new Copia starts with: the defaults serve new
    // copies and do not fill in stored ones.
    EXPECT_EQ(corta.otras.items, 0);
    // Whether a copy may go by mail depends on the voucher type: FC admits it and RC does not.
    EXPECT_TRUE(CopiasComprobante::AdmiteMail(QStringLiteral("FC")));
    EXPECT_FALSE(CopiasComprobante::AdmiteMail(QStringLiteral("RC")));
}

// Covers both kinds of row kept by this code: statistics codes, and operation types with their
// fiscal code. Nothing is stored; the rows are compared as plain text.
TEST(CodigosEstadisticas, CasosDeLasFilas)
{
    CodigosEstadisticas::Estadistica e{QStringLiteral("VE1"),     QStringLiteral("V"),
                                       QStringLiteral("M"),       QStringLiteral("A"),
                                       QStringLiteral("Mensual"), QStringLiteral("CLIENTE")};
    // With no stored row the result is complete by itself: three single letters, 17 blanks up to
    // offset 20, the two texts joined by a hyphen in 70 characters, and 10 blanks, 100 in all.
    const QString f = CodigosEstadisticas::ArmoFuncion(e, {});
    EXPECT_EQ(f, QStringLiteral("VMA") + blancos(17) +
                     QStringLiteral("Mensual-CLIENTE").leftJustified(70) + blancos(10));
    EXPECT_EQ(CodigosEstadisticas::LeoFuncion(QStringLiteral("VE1"), f).estadistica,
              QStringLiteral("A"));
    // The code always comes out with two digits, so "7" and "07" lead to the same key. Blanks
    // around it are ignored; three digits or nothing but blanks give no code.
    EXPECT_EQ(CodigosEstadisticas::CodigoOperacion(QStringLiteral("7")), QStringLiteral("07"));
    EXPECT_EQ(CodigosEstadisticas::CodigoOperacion(QStringLiteral(" 12 ")), QStringLiteral("12"));
    EXPECT_FALSE(CodigosEstadisticas::CodigoOperacion(QStringLiteral("123")));
    EXPECT_FALSE(CodigosEstadisticas::CodigoOperacion(QStringLiteral("  ")));
    // An operation row holds the description in its first 20 characters and the fiscal code in the
    // six after it.
    const QString almacenada =
        QStringLiteral("Venta local").leftJustified(20) + QStringLiteral("510200");
    const CodigosEstadisticas::Operacion o{QStringLiteral("07"), QStringLiteral("Venta interna"),
                                           QStringLiteral("999999")};
    // With the last argument false the description changes but the fiscal code typed, 999999, is
    // passed over and 510200 stays from the stored row. The comparison stops at 26, where the code
    // ends.
    EXPECT_EQ(CodigosEstadisticas::ArmoFuncionOperacion(o, almacenada, false).left(26),
              QStringLiteral("Venta interna").leftJustified(20) + QStringLiteral("510200"));
    // The same call with true takes the typed code, so the flag alone decides which of the two is
    // kept.
    EXPECT_EQ(CodigosEstadisticas::ArmoFuncionOperacion(o, almacenada, true).left(26),
              QStringLiteral("Venta interna").leftJustified(20) + QStringLiteral("999999"));
}

TEST(CodigosComprobante, LaFilaSeLeeComoSeEscribio)
{
    // The certificates counter is left unset, which is what lets the reading below show how a
    // blank one is filled in.
    CodigosComprobante::Codigo c;
    c.codigo = QStringLiteral("B1");
    c.descripcion = QStringLiteral("Boleta");
    c.tipo = QStringLiteral("BD");
    c.numeracion = 3;
    c.asiento = QStringLiteral("F");
    c.codigoAsiento = QStringLiteral("07");
    c.cuentaFondos = QStringLiteral("1.1.01.002");
    c.codigoValor = QStringLiteral("CH");
    c.flujoEfectivo = QStringLiteral("A01");
    const QString f = CodigosComprobante::ArmoFuncion(c, {}, {});
    const CodigosComprobante::Codigo leido = CodigosComprobante::LeoFuncion(c.codigo, f);
    // Saving a row that was read and not touched must not alter it. The reading may show a value
    // that the row leaves blank, so comparing the composed text is stricter than comparing
    // members.
    EXPECT_EQ(CodigosComprobante::ArmoFuncion(leido, f, {}), f);
    EXPECT_EQ(leido.numeracionCertificados, 3) << "a blank counter shows the numbering one";
    EXPECT_EQ(leido.cuentaFondos, c.cuentaFondos);
    // A counter outside 1-8 shows 1; a short row reads padded.
    EXPECT_EQ(CodigosComprobante::LeoFuncion(QStringLiteral("X"),
                                             QStringLiteral("Corta").leftJustified(18) +
                                                 QStringLiteral("9"))
                  .numeracion,
              1);
    // One known and one unknown type, so neither a function that accepts everything nor one that
    // refuses everything would pass.
    EXPECT_TRUE(CodigosComprobante::TipoConocido(QStringLiteral("FN")));
    EXPECT_FALSE(CodigosComprobante::TipoConocido(QStringLiteral("PD")));
}

// Fixture for the tests that store rows. The helpers for writing and reading TABLAS, the
// connection and the recorded dialogs come from EmpresaDePrueba; this class adds only the reading
// of one ALFA column.
class FilasComprobantes : public EmpresaDePrueba
{
protected:
    // The column number is written with two digits, so 2 asks for ALFA02. A column name cannot be
    // a bound value and goes into the text, while the key is bound and may hold a quote or a
    // wildcard.
    QString alfa(const QString &clave, int n)
    {
        return ValorDe(Gestion(),
                       QStringLiteral("SELECT ALFA%1 FROM TABLAS WHERE CLAVE=?")
                           .arg(n, 2, 10, QLatin1Char('0')),
                       {clave})
            .toString();
    }
};

TEST_P(FilasComprobantes, EstadisticasYTiposDeOperacion)
{
    const CodigosEstadisticas::Estadistica e{QStringLiteral("VE1"),     QStringLiteral("V"),
                                             QStringLiteral("M"),       QStringLiteral("A"),
                                             QStringLiteral("Mensual"), QStringLiteral("CLIENTE")};
    ASSERT_TRUE(CodigosEstadisticas::Grabo(e));
    // The row is compared without its trailing blanks, unlike the 100 characters ArmoFuncion
    // gives.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI181VE1")),
              QStringLiteral("VMA") + blancos(17) + QStringLiteral("Mensual-CLIENTE"));
    // The second letter of the row is also kept in a column of its own; both have to be written by
    // the same save.
    EXPECT_EQ(alfa(QStringLiteral("SI181VE1"), 2), QStringLiteral("M"));

    // A stored fiscal code survives a change of the description outside Brazil.
    filaTablas(QStringLiteral("SI24107"),
               QStringLiteral("Venta local").leftJustified(20) + QStringLiteral("510200"));
    // The first argument chooses the table of operations: true stores under SI241 and false under
    // SI251. The typed "7" must find the row 07 put in above, and its "1" must not replace 510200.
    ASSERT_TRUE(CodigosEstadisticas::GraboOperacion(
        true, {QStringLiteral("7"), QStringLiteral("Venta interna"), QStringLiteral("1")}, false,
        QStringLiteral("Tipo de Operación Venta")));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI24107")),
              QStringLiteral("Venta interna").leftJustified(20) + QStringLiteral("510200"));
    ASSERT_TRUE(CodigosEstadisticas::GraboOperacion(
        false, {QStringLiteral("3"), QStringLiteral("Compra"), QStringLiteral("120300")}, true,
        QStringLiteral("Tipo de Operación Compra")));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI25103")),
              QStringLiteral("Compra").leftJustified(20) + QStringLiteral("120300"));
    // With the flag true the fiscal code is stored twice, in the row and in ALFA02.
    EXPECT_EQ(alfa(QStringLiteral("SI25103"), 2), QStringLiteral("120300"));
    EXPECT_FALSE(CodigosEstadisticas::GraboOperacion(
        true, {QStringLiteral("123"), QStringLiteral("x"), {}}, false, QStringLiteral("T")));
    // Exactly one dialog: the refusal of "123" tells the user, and none of the earlier saves
    // showed anything.
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    // Deleting normalises the code too; "7" taken literally would leave SI24107 in place.
    EXPECT_TRUE(CodigosEstadisticas::EliminoOperacion(true, QStringLiteral("7"),
                                                      QStringLiteral("Operaciones")));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI241")), QStringList{});
}

TEST_P(FilasComprobantes, CopiasConCorreoEImpresora)
{
    CopiasComprobante::Copia c;
    c.tipo = QStringLiteral("FC");
    c.impresion = QStringLiteral("1");
    c.secuencia = QStringLiteral("2");
    c.descripcion = QStringLiteral("Duplicado");
    // Mail is turned on while both printers still have their default, the combination that Grabo
    // refuses.
    c.mail = true;
    const QString titulo = QStringLiteral("Copias de Comprobantes");
    EXPECT_FALSE(CopiasComprobante::Grabo(c, titulo));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Los argumentos asignados para enviar por mail")));
    // The refusal comes before any writing, so no row is left behind.
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI141")).isEmpty());
    // Both halves need their printer cleared; nothing else changes between the refused save and
    // the accepted one.
    c.otras.impresora.clear();
    c.letraB.impresora.clear();
    ASSERT_TRUE(CopiasComprobante::Grabo(c, titulo));
    // After the description and N come 00/10/00, one form, format 1, a blank printer and S for
    // continuous. Then follow the blank legend, 00 to enter and the same values for the B half.
    // The final S is the mail mark.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI141FC12")),
              QStringLiteral("Duplicado      N0010001") + QStringLiteral("1 S") + blancos(15) +
                  QStringLiteral("00001000") + QStringLiteral("11 S") + blancos(15) +
                  QStringLiteral("00S"));
    // No print code: nothing written.
    c.impresion = QStringLiteral(" ");
    EXPECT_FALSE(CopiasComprobante::Grabo(c, titulo));
    // The row deleted is the one from the accepted save; the empty list afterwards also shows that
    // the save without a print code left none under another key.
    EXPECT_TRUE(
        CopiasComprobante::Elimino(QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("2")));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI141")).isEmpty());
}

// Follows one format through its life: saved, copied and deleted. The order matters, since each
// step works on the rows left by the one before.
TEST_P(FilasComprobantes, FormatoGrabadoCopiadoYEliminado)
{
    const QString titulo = QStringLiteral("Formato de Comprobantes");
    LineasFormato::Linea l;
    l.formato = QStringLiteral("1");
    l.sector = QStringLiteral("P");
    // Given as one digit and stored in the key as three: the sector P and sequence 4 become P004.
    l.secuencia = QStringLiteral("4");
    l.linea = QStringLiteral("2");
    l.columna = 50;
    l.dato = QStringLiteral("L");
    l.literal = QStringLiteral("TOTAL");
    LineasFormato::Rechazo rechazo;
    ASSERT_TRUE(
        LineasFormato::Grabo(l, QStringLiteral("FC"), QStringLiteral("Factura"), titulo, rechazo));
    // Saving one line also creates the header row A000 with the type and its description. The type
    // is repeated in ALFA01, and TipoDelFormato must give it back from the format code alone.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI6411P004")), QStringLiteral("2050LN 05 NTOTAL"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI6411A000")), QStringLiteral(" FC  Factura"));
    EXPECT_EQ(alfa(QStringLiteral("SI6411A000"), 1), QStringLiteral("FC"));
    EXPECT_EQ(LineasFormato::TipoDelFormato(QStringLiteral("1")), QStringLiteral("FC"));
    // Put in directly, so the copy has to take a row that Grabo did not write.
    filaTablas(QStringLiteral("SI6411B000"), QStringLiteral(" fondo.png"));

    // Copying "1" onto a code that has rows is refused.
    filaTablas(QStringLiteral("SI6413A000"), QStringLiteral(" RC  Recibo"));
    EXPECT_FALSE(LineasFormato::Copio(QStringLiteral("1"), QStringLiteral("3"), titulo));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Hay registros para el nuevo código de formato"));
    // A copy that the database refuses half-way leaves nothing of the new format.
    {
        // The braces end the failing connection before the following checks use the database
        // again.
        ConexionQueFalla falla(*ConexionGestion, 3);
        EXPECT_FALSE(LineasFormato::Copio(QStringLiteral("1"), QStringLiteral("2"), titulo));
        // Shows that the injected failure was reached; without it, a copy refused for some other
        // reason would pass for this case.
        ASSERT_TRUE(falla.fallo());
    }
    // The rows copied before the failure must be undone as well. If one stayed, the next copy to
    // "2" would be refused because the code already has rows.
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI6412")).isEmpty());
    EXPECT_TRUE(
        dialogos.mostrados().last().texto.startsWith(QStringLiteral("El formato no fue copiado")));
    // The blank after the 2 must not reach the key: the rows expected are SI6412 followed directly
    // by sector and sequence.
    ASSERT_TRUE(LineasFormato::Copio(QStringLiteral("1"), QStringLiteral("2 "), titulo));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI6412")),
              (QStringList{QStringLiteral("SI6412A000"), QStringLiteral("SI6412B000"),
                           QStringLiteral("SI6412P004")}));
    // The rows are copied as they stand; only the format code in the key changes.
    for (const QString &sufijo :
         {QStringLiteral("A000"), QStringLiteral("B000"), QStringLiteral("P004")})
        EXPECT_EQ(funcionTablas(QStringLiteral("SI6412") + sufijo),
                  funcionTablas(QStringLiteral("SI6411") + sufijo));
    // Deleting the header deletes the whole format, and only it.
    ASSERT_TRUE(LineasFormato::Elimino(QStringLiteral("SI6411A000"), true, titulo));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI6411")).isEmpty());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI6412")).size(), 3);
    ASSERT_TRUE(LineasFormato::Elimino(QStringLiteral("SI6412P004"), false, titulo));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI6412")).size(), 2);
}

// "%" and "_" are wildcards in LIKE and ordinary characters in these codes. Any search by key
// prefix has to treat them as plain text, or it would reach the rows of other formats.
TEST_P(FilasComprobantes, CodigosConComodinesSeTomanTalCual)
{
    const QString titulo = QStringLiteral("Formato de Comprobantes");
    filaTablas(QStringLiteral("SI6411A000"), QStringLiteral(" FC  Factura"));
    filaTablas(QStringLiteral("SI6411C001"), QStringLiteral("1001A0230 I"));
    // "%" names a format of its own: the rows of format 1 are not "its" rows.
    ASSERT_TRUE(LineasFormato::Copio(QStringLiteral("1"), QStringLiteral("%"), titulo));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI641%")),
              (QStringList{QStringLiteral("SI641%A000"), QStringLiteral("SI641%C001")}));
    // Now the wildcard is the source: only the two rows of "%" may be copied, not those of "1".
    ASSERT_TRUE(LineasFormato::Copio(QStringLiteral("%"), QStringLiteral("_"), titulo));
    ASSERT_TRUE(LineasFormato::Elimino(QStringLiteral("SI641%A000"), true, titulo));
    // Three formats of two rows make six; deleting "%" leaves four, those of "1" and "_".
    EXPECT_EQ(clavesTablas(QStringLiteral("SI641")).size(), 4);
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI641%")).isEmpty());
    // Statistics codes with a quote and a wildcard are stored and deleted exactly.
    for (const char *c : {"V'%", "V'x"})
        ASSERT_TRUE(CodigosEstadisticas::Grabo(
            {QString::fromLatin1(c), QStringLiteral("V"), QStringLiteral("M"), QStringLiteral("A"),
             QStringLiteral("Mensual"), QStringLiteral("CLIENTE")}));
    ASSERT_TRUE(
        CodigosEstadisticas::Elimino(QStringLiteral("V'%"), QStringLiteral("Estadisticas")));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI181")), QStringList{QStringLiteral("SI181V'x")});
}

// The three stored values differ from the accepted one by a single letter each, so every refusal
// points to one position of the row.
TEST_P(FilasComprobantes, CodigoDeValorDeUnaBoleta)
{
    // The letters checked start at offset 15, after the description: CNC is accepted, PNC fails by
    // its first letter and CND by its third.
    filaTablas(QStringLiteral("SI341CH"),
               QStringLiteral("Cheques").leftJustified(15) + QStringLiteral("CNC"));
    filaTablas(QStringLiteral("SI341PR"),
               QStringLiteral("Propios").leftJustified(15) + QStringLiteral("PNC"));
    filaTablas(QStringLiteral("SI341DO"),
               QStringLiteral("Documentos").leftJustified(15) + QStringLiteral("CND"));
    EXPECT_FALSE(CodigosComprobante::RechazoCodigoValor(QStringLiteral("CH")));
    EXPECT_EQ(CodigosComprobante::RechazoCodigoValor(QStringLiteral("PR")),
              QStringLiteral("Codigo de Valor Erroneo"));
    EXPECT_EQ(CodigosComprobante::RechazoCodigoValor(QStringLiteral("DO")),
              QStringLiteral("Codigo de Valor Erroneo"));
    // A code with no row gets its own message, distinct from that of a code that exists but does
    // not suit.
    EXPECT_EQ(CodigosComprobante::RechazoCodigoValor(QStringLiteral("ZZ")),
              QStringLiteral("Codigo de Valor Inexistente"));
}

// The voucher code and its statistics code, copy and operation rows as two workstations save
// them from what each read: the row is one field, so the second save is refused with the
// message instead of putting back what the first wrote.
TEST_P(FilasComprobantes, DosPuestosQueGrabanLaMismaFilaNoPisanAlOtro)
{
    // Only the code is filled in; the save needs no more, and the case below changes just the two
    // letters it checks.
    CodigosEstadisticas::Estadistica estadistica;
    estadistica.codigo = QStringLiteral("VE1");
    ASSERT_TRUE(CodigosEstadisticas::Grabo(estadistica));
    CopiasComprobante::Copia copia;
    copia.tipo = QStringLiteral("FC");
    copia.impresion = QStringLiteral("1");
    copia.secuencia = QStringLiteral("2");
    copia.descripcion = QStringLiteral("Duplicado");
    const QString titulo = QStringLiteral("Copias de Comprobantes");
    ASSERT_TRUE(CopiasComprobante::Grabo(copia, titulo));
    filaTablas(QStringLiteral("SI24107"),
               QStringLiteral("Venta local").leftJustified(20) + QStringLiteral("510200"));
    // Description in 15 characters, the type FC at offset 15 and the numbering counter at offset
    // 18, the two fields that the first case changes and checks being the description and the
    // counter.
    filaTablas(QStringLiteral("SI121F1"), QStringLiteral("Factura A      FC 1"));
    // Second connection to the same database, playing the other workstation. The cases mean
    // nothing without it, hence the fatal check.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Each case has a name, a function that reads the row and returns an edition, and a check of
    // what is stored. An edition is a pair: the change, where cual picks one of two fields, and
    // the save. The fields differ on purpose: even edits that do not touch each other collide,
    // because the whole row is written.
    const DosPuestos::Caso casos[] = {
        {"codigo de comprobante: descripcion y numeracion",
         [] {
             // The text as read is kept beside the edited object, since Grabo compares against it.
             // Both are shared pointers because the two lambdas outlive this one and the save must
             // see what the change did.
             auto leida = std::make_shared<QString>(
                 RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121F1")));
             auto c = std::make_shared<CodigosComprobante::Codigo>(
                 CodigosComprobante::LeoFuncion(QStringLiteral("F1"), *leida));
             return DosPuestos::Edicion{
                 [c](int cual) {
                     if (cual == 0)
                         c->descripcion = QStringLiteral("Factura B");
                     else
                         c->numeracion = 3;
                 },
                 [c, leida] { return CodigosComprobante::Grabo(*c, {}, leida.get()); }};
         },
         [](int cual) {
             // Reads the row again from the database, so the check depends on what was stored and
             // not on the object edited.
             const CodigosComprobante::Codigo g = CodigosComprobante::LeoFuncion(
                 QStringLiteral("F1"), RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121F1")));
             return cual == 0 ? g.descripcion.trimmed() == QStringLiteral("Factura B")
                              : g.numeracion == 3;
         }},
        {"estadistica: periodicidad y tipo",
         [] {
             const QString clave = QStringLiteral("SI181VE1");
             // Read once for each edition; reading again at the moment of saving would hide the
             // other workstation's change.
             auto leida = std::make_shared<QString>(RutinasPemrin::LeoFuncionTablas(clave));
             auto e = std::make_shared<CodigosEstadisticas::Estadistica>(
                 CodigosEstadisticas::LeoFuncion(QStringLiteral("VE1"), *leida));
             return DosPuestos::Edicion{
                 [e](int cual) {
                     if (cual == 0)
                         e->periodicidad = QStringLiteral("D");
                     else
                         e->tipo = QStringLiteral("C");
                 },
                 [e, leida] { return CodigosEstadisticas::Grabo(*e, leida.get()); }};
         },
         [](int cual) {
             const CodigosEstadisticas::Estadistica g = CodigosEstadisticas::LeoFuncion(
                 QStringLiteral("VE1"),
                 RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI181VE1")));
             return cual == 0 ? g.periodicidad == QStringLiteral("D")
                              : g.tipo == QStringLiteral("C");
         }},
        {"copia: descripcion y valorizado",
         [copia, titulo] {
             // This edition starts from a copy of the object saved above, which matches the stored
             // row, and only the text to compare is read. The object already holds the three parts
             // of the key that Grabo needs.
             auto leida = std::make_shared<QString>(
                 RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI141FC12")));
             auto c = std::make_shared<CopiasComprobante::Copia>(copia);
             return DosPuestos::Edicion{
                 [c](int cual) {
                     if (cual == 0)
                         c->descripcion = QStringLiteral("Triplicado");
                     else
                         c->valorizado = true;
                 },
                 [c, leida, titulo] { return CopiasComprobante::Grabo(*c, titulo, leida.get()); }};
         },
         [](int cual) {
             // The row is checked by position: the description from the start and the valued mark
             // at offset 15.
             const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI141FC12"));
             return cual == 0 ? f.startsWith(QStringLiteral("Triplicado"))
                              : f.mid(15, 1) == QStringLiteral("S");
         }},
        {"operacion: descripcion y codigo fiscal",
         [] {
             const QString clave = QStringLiteral("SI24107");
             // Operations take their read rows as a map from key to text, not as a single string,
             // so the key has to be the one GraboOperacion will write: SI241 with the two-digit
             // code.
             auto leidas = std::make_shared<GrabacionFilas::Leidas>(
                 GrabacionFilas::Leidas{{clave, RutinasPemrin::LeoFuncionTablas(clave)}});
             auto o =
                 std::make_shared<CodigosEstadisticas::Operacion>(CodigosEstadisticas::LeoOperacion(
                     QStringLiteral("07"), leidas->value(clave), true));
             return DosPuestos::Edicion{
                 [o](int cual) {
                     if (cual == 0)
                         o->descripcion = QStringLiteral("Venta externa");
                     else
                         o->cfop = QStringLiteral("610200");
                 },
                 [o, leidas] {
                     // The third argument must be true: with false the stored fiscal code would be
                     // kept and the change to 610200 would never be written.
                     return CodigosEstadisticas::GraboOperacion(
                         true, *o, true, QStringLiteral("Tipo de Operación Venta"), leidas.get());
                 }};
         },
         [](int cual) {
             // The fiscal code is the six characters from offset 20, after the padded description.
             const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI24107"));
             return cual == 0 ? f.startsWith(QStringLiteral("Venta externa"))
                              : f.mid(20, 6) == QStringLiteral("610200");
         }},
    };
    // Each case works on a key of its own (SI121F1, SI181VE1, SI141FC12, SI24107), so what one
    // leaves stored does not affect the next.
    for (const DosPuestos::Caso &c : casos)
        DosPuestos::Pruebo(c, otro, dialogos);
}

// The TEST_P bodies need an instantiation of their suite to run, so the name given must be that of
// the fixture.
TMOX_MOTORES_DE_PRUEBA(FilasComprobantes);

} // namespace
