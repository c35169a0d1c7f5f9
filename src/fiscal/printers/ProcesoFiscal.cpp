/*
 * Runs one step of a fiscal voucher, chosen by a one-letter operation: "S" opens the port, "O" the
 * voucher, "I" adds an item, "A" closes, "C" cancels and "P" releases the port. Each call builds a
 * fresh Proceso; what lasts between calls is the RegistroListado, with the port handle and
 * measured sizes, and the caller's lists, changed in place. Library brands send through paquete
 * and EPSON through epson; both end in sigo, which reports faults and decides whether to go on.
 * "S" must come first, since no other operation opens a port.
 */
#include "ProcesoFiscal.h"

#include "BibliotecaFiscal.h"
#include "BusquedaFiscal.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EnlaceFiscal.h"
#include "FiscalEpson.h"
#include "FormatosFiscales.h"
#include "RegistroListado.h"
#include "RutinasGeneralesRedondeo.h"
#include "Sistema.h"
#include "TablasFilas.h"

#include <cmath>

namespace FISCAL {

namespace {

const QChar FS(EnlaceFiscal::FS);

// Makes a one-character text from a code. The toLatin1 call in paquete turns it into a single
// byte, so commands such as 0x80 or 0x99 keep their value.
QString byte(int b)
{
    return QString(QChar(b));
}

// A packet: the command and its fields, each preceded by FS.
QString paq(const QString &comando, const QStringList &campos = {})
{
    // With "]" and the fields "9" and "x" the packet is "]", FS, "9", FS, "x". An empty field
    // still adds its FS, so the fields after it keep their position.
    QString p = comando;
    for (const QString &c : campos)
        p += FS + c;
    return p;
}

QString importe(double v, int decimales, int maximo)
{
    // The limit cuts characters from the right end: 1234 with 10 decimals and a limit of 14 gives
    // "1234.000000000", one decimal fewer.
    return FormateoImporteFiscal(v, decimales).left(maximo);
}

// One operation on one printer. The lists and the record are held by reference, so they must
// outlive the object, and each write to them is seen by the caller. Steps return false as soon as
// an exchange fails, and their callers pass that up without sending anything more.
class Proceso
{
public:
    Proceso(const QString &op, QList<double> &tot, QList<double> &val, QStringList &tx,
            QStringList &dv, RegistroListado &r)
        : m_op(op), m_tot(tot), m_val(val), m_tx(tx), m_dv(dv), m_r(r)
    {
        // The steps read fixed slots with at(), which needs an index inside the list. Short lists
        // are therefore grown here, with zeros or empty strings, and longer ones are left as they
        // are. A step that uses a higher slot needs a higher minimum here.
        crezco(m_tot, 71);
        crezco(m_val, 31);
        crezco(m_tx, 71);
        crezco(m_dv, 11);
        m_marca = r.Marca.trimmed();
        m_modelo = r.Modelo.trimmed();
        m_grupo = GrupoDeModelo(m_marca, m_modelo);
        m_biblioteca = EsMarcaBiblioteca(m_marca);
        // The table is the one without the closing texts, so bits 9 to 15 have no text, except bit
        // 11 for EPSON, and sigo passes over them.
        m_mensajes = MensajesEstado(m_marca);
    }

    bool corro();

private:
    template <typename T> static void crezco(QList<T> &l, qsizetype n)
    {
        if (l.size() < n)
            l.resize(n);
    }
    // These readers look at the lists on each call, so a slot rewritten earlier in the same step
    // gives its new value from then on.
    QString T(int n) const { return m_tx.at(n); }
    QString D(int n) const { return m_dv.at(n); }
    double tot(int n) const { return m_tot.at(n); }
    double val(int n) const { return m_val.at(n); }
    // The letter in slot 1 of the datos list. The opening steps choose the voucher by T(28)
    // instead, so the two lists have to agree.
    QString letra() const { return D(1).trimmed(); }
    QString tipo() const { return D(4).trimmed(); }
    bool remito() const { return EnLista(tipo(), {"RE", "RP", "DR"}); }
    bool grupoH() const
    {
        return m_grupo == Grupo::H1 || m_grupo == Grupo::H2 || m_grupo == Grupo::H3 ||
               m_grupo == Grupo::H4;
    }

    void mensaje(const QString &texto)
    {
        Dialogos::MsgBox(texto, Dialogos::Icono::Critico,
                         m_marca + QStringLiteral(" - ") + m_modelo);
    }
    // After every step: the exchange's failure and each status bit reported; false when the
    // operation must stop, the port released or left open as the operation asks.
    bool sigo();
    void libero();
    // Ends "S" before any packet has been exchanged. It shows nothing itself, so the caller gives
    // its message first.
    bool falla()
    {
        libero();
        m_resultado = false;
        return false;
    }

    // One library packet, one framed command.
    bool paquete(const QString &p);
    bool epson(bool exito);

    // In a reply, 4 digits of printer status, a separator, 4 digits of fiscal status and another
    // separator take positions 0 to 9, so the number starts at 10. It is read from the latest
    // reply and has to be taken before another packet is sent. With PuntoVenta "0001" and
    // "00001234" the result is "000100001234"; a blank field gives an empty string.
    QString numeroLeido() const
    {
        const QString n = m_respuesta.mid(10, 8);
        return n.trimmed().isEmpty() ? QString() : m_r.PuntoVenta + n;
    }
    // The EPSON counterpart of numeroLeido: field n of the latest reply, behind PuntoVenta. A
    // blank field gives an empty string, which the two functions below ignore.
    QString campoEpson(int n) const
    {
        const QString v = FiscalEpson::Modulo().Respuesta(n);
        return v.trimmed().isEmpty() ? QString() : m_r.PuntoVenta + v;
    }
    // Slot 5 of datos may already hold the number read when the voucher was opened; that one is
    // kept, while T(0) takes the new one.
    void alTextoYSiVacio(const QString &numero)
    {
        if (numero.isEmpty())
            return;
        m_tx[0] = numero;
        if (D(5).trimmed().isEmpty())
            m_dv[5] = numero;
    }
    // Overwrites both slots, for the printers whose number is settled only by the closing or
    // cancelling reply.
    void alTextoYComprobante(const QString &numero)
    {
        if (numero.isEmpty())
            return;
        m_tx[0] = numero;
        m_dv[5] = numero;
    }

    // The letter must not be empty because contains() is true for an empty string, which would put
    // the legend on vouchers without a letter.
    bool leyenda() const
    {
        return !m_r.LeyendaFijaAlPie.trimmed().isEmpty() &&
               !m_r.LineaLeyendaFijaAlPie.trimmed().isEmpty() && !letra().isEmpty() &&
               m_r.ComprobantesLeyendaFijaAlPie.contains(letra());
    }
    QString limpio(const QString &t) const { return LimpioTextoFiscal(t, m_marca, m_modelo); }

    void comprador();
    QString direccion() const
    {
        // The blanks are added even around empty parts, so the result has at least 3 characters;
        // callers cut it by position to fit their lines.
        return T(3) + QLatin1Char(' ') + T(4) + QLatin1Char(' ') + T(5) + QLatin1Char(' ') + T(6);
    }

    bool prepara();
    bool abroPuerto();
    bool bibliotecaS();
    bool bibliotecaO();
    bool bibliotecaI();
    bool bibliotecaA();
    bool bibliotecaC();
    bool epsonS();
    bool epsonO();
    bool epsonI();
    bool epsonA();
    bool epsonC();
    bool lineaLibre(const QString &linea)
    {
        // A line is cleared by writing a single blank to it, not an empty field.
        return paquete(paq(QStringLiteral("]"), {linea, QStringLiteral(" ")}));
    }
    bool fijoLinea(int linea, const QString &texto)
    {
        return epson(FiscalEpson::Modulo().FijoLineaEncabezado(QString::number(linea), texto));
    }

    QString m_op;
    QList<double> &m_tot;
    QList<double> &m_val;
    QStringList &m_tx;
    QStringList &m_dv;
    RegistroListado &m_r;
    QString m_marca;
    QString m_modelo;
    Grupo m_grupo = Grupo::Ninguno;
    bool m_biblioteca = false;
    std::array<QString, 16> m_mensajes;
    // Holds the outcome of the latest sigo; corro returns true for a voucher step only if this and
    // the step's own result are both true.
    bool m_resultado = false;

    // The last step.
    bool m_exito = false;
    // Kept from the latest exchange so that sigo can log the packet together with its reply. The
    // next exchange overwrites all three.
    QString m_paquete;
    QString m_respuesta;
    QString m_estado;

    // The buyer, for "O".
    QString m_documento;
    // These fields are filled by comprador, which runs only for "O"; in the other operations they
    // stay empty.
    QString m_nombreDocumento;
    QString m_letraDocumento;
    QString m_responsable;
};

// Judges the exchange just stored in m_exito, m_paquete, m_respuesta and m_estado. It returns true
// only if nothing had to be shown, so a status bit with a text stops the operation even when the
// exchange itself went through.
bool Proceso::sigo()
{
    bool mostrado = false;
    if (!m_exito) {
        mensaje(QStringLiteral("El comando se ejecuto incorrectamente"));
        mostrado = true;
    }
    const quint16 palabra = PalabraEstado(m_estado);
    // Several bits can be set at once: "0021" logs and shows the texts of bits 0 and 5, one after
    // the other. A bit without a text neither shows a message nor stops the step.
    for (int bit = 0; bit < 16; ++bit) {
        if ((palabra & (1u << bit)) == 0 || m_mensajes[static_cast<std::size_t>(bit)].isEmpty())
            continue;
        const QString &texto = m_mensajes[static_cast<std::size_t>(bit)];
        GraboErrorFiscal(m_op, m_paquete, m_respuesta, texto, m_r);
        mensaje(QStringLiteral("Error en la impresora fiscal\n\n") + texto);
        mostrado = true;
    }
    m_resultado = m_exito;
    if (!mostrado)
        return true;
    // Overrides the value set above, since a reported bit makes the step a failure whatever
    // m_exito says.
    m_resultado = false;
    // An item that fails gets no advice to cancel, but like "O" and "C" it leaves the port open.
    // The remaining operations go on to release it.
    if (m_op == QLatin1String("O") || m_op == QLatin1String("C"))
        mensaje(QStringLiteral("Se deberá Cancelar el Comprobante"));
    if (m_op == QLatin1String("O") || m_op == QLatin1String("C") || m_op == QLatin1String("I"))
        return false; // the voucher stays open, and the port with it, for "A" or "C"
    libero();
    return false;
}

void Proceso::libero()
{
    // A negative handle means no open port, so a second call closes nothing. EPSON has no real
    // handle: abroPuerto stores 0 just to make this test pass.
    if (m_r.ManejadorFiscal >= 0) {
        if (m_biblioteca) {
            Biblioteca().CloseComFiscal(m_r.ManejadorFiscal);
            Sistema::DejoProcesarEventos();
            Sistema::DejoProcesarEventos();
        } else {
            FiscalEpson::Modulo().CierroPuerto();
        }
    }
    // PuertoCOMAbierto keeps its old value; the -1 here is what makes abroPuerto open the library
    // port again next time.
    m_r.ManejadorFiscal = -1;
}

bool Proceso::paquete(const QString &p)
{
    BibliotecaFiscal &b = Biblioteca();
    m_paquete = p;
    // The reply is read back right after sending, whether or not the send succeeded, so that sigo
    // has it for the log. A negative n fails the step even if the reply shows no status bit.
    const int n = b.MandaPaqueteFiscal(m_r.ManejadorFiscal, p.toLatin1());
    m_respuesta = QString::fromLatin1(b.UltimaRespuesta(m_r.ManejadorFiscal));
    // Positions 5 to 8 hold the fiscal status, 0 to 3 the printer's. With "8000" in either, bit 15
    // fails the step; with a fiscal status of "0020" m_exito stays true, but sigo still stops on
    // the text of bit 5.
    m_estado = m_respuesta.mid(5, 4);
    // A printer error (paper out, cover open) refuses the command as a fiscal error does.
    m_exito = n >= 0 && (PalabraEstado(m_respuesta.left(4)) & 0x8000) == 0 &&
              (PalabraEstado(m_estado) & 0x8000) == 0;
    return sigo();
}

// The argument is the result of a FiscalEpson call, so that exchange is already over on entry, and
// the packet, body and fields read here belong to it. Another exchange before this point would
// replace them.
bool Proceso::epson(bool exito)
{
    FiscalEpson &e = FiscalEpson::Modulo();
    m_exito = exito;
    m_paquete = QString::fromLatin1(e.UltimoPaquete());
    m_respuesta = QString::fromLatin1(e.Cuerpo());
    m_estado = e.Respuesta(2);
    return sigo();
}

void Proceso::comprador()
{
    QString digitos;
    // isDigit also accepts digits of other scripts; the limit of 128 leaves only "0" to "9".
    for (const QChar c : T(7))
        if (c.isDigit() && c.unicode() < 128)
            digitos += c;
    // Gives exactly 11 digits: "20-12345678-3" becomes "20123456783", "12.345.678" becomes
    // "00012345678", and a longer number keeps its last 11.
    m_documento = digitos.rightJustified(11, QLatin1Char('0')).right(11);
    m_nombreDocumento = QStringLiteral("DNI");
    m_letraDocumento = QStringLiteral(" ");
    // Without a number the buyer stays "DNI" with a blank letter, and the document table is not
    // consulted.
    if (m_documento != QLatin1String("00000000000")) {
        // The row is cut by fixed columns: the name in the first 6 characters, the letter in the
        // 21st. An empty row keeps the defaults.
        const QString fila =
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI211") + D(3).trimmed());
        if (!fila.isEmpty()) {
            m_nombreDocumento = fila.left(6).trimmed().toUpper();
            m_letraDocumento = fila.mid(20, 1);
        }
    }
    // Letter "C" settles the name whatever the table calls it; epsonO later compares it with
    // "CUIT".
    if (m_letraDocumento == QLatin1String("C"))
        m_nombreDocumento = QStringLiteral("CUIT");
    m_responsable = LetraResponsabilidad(D(2).trimmed(), !m_biblioteca);
}

bool Proceso::corro()
{
    static const QStringList kOperaciones = {
        QStringLiteral("S"), QStringLiteral("O"), QStringLiteral("I"),
        QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("P"),
        QStringLiteral("L"), QStringLiteral("B"), QStringLiteral("M")};
    // An unknown operation or a model without a group stops here, with no message and no contact
    // with the printer.
    if (!kOperaciones.contains(m_op) || m_grupo == Grupo::Ninguno)
        return false;
    if (m_op == QLatin1String("P")) {
        // "P" returns false even though the port has been released, so its result says nothing
        // about success.
        libero();
        return false;
    }
    if (m_op == QLatin1String("L") || m_op == QLatin1String("B") || m_op == QLatin1String("M")) {
        // These three send a single packet on the handle already open, and only for H4.
        if (m_grupo != Grupo::H4)
            return false;
        QString p;
        // The text follows the command byte directly, without FS and without its first character;
        // "M" below sends the same slot whole, as a field.
        if (m_op == QLatin1String("L"))
            p = byte(0x90) + T(0).mid(1);
        else if (m_op == QLatin1String("B"))
            p = byte(0x91);
        else
            p = paq(QStringLiteral("d"), {QStringLiteral("9"), T(0)});
        if (!paquete(p))
            return false;
        return m_resultado;
    }
    if (m_op == QLatin1String("S"))
        return prepara();
    bool bien = false;
    if (m_op == QLatin1String("O")) {
        comprador();
        bien = m_biblioteca ? bibliotecaO() : epsonO();
    } else if (m_op == QLatin1String("I")) {
        bien = m_biblioteca ? bibliotecaI() : epsonI();
    } else if (m_op == QLatin1String("A")) {
        bien = m_biblioteca ? bibliotecaA() : epsonA();
    } else if (m_op == QLatin1String("C")) {
        bien = m_biblioteca ? bibliotecaC() : epsonC();
        if (bien) {
            // Covers a cancellation whose reply brought no number: the one noted in D(5) is
            // returned instead, if it has more than 4 characters.
            if (T(0).isEmpty() && D(5).size() > 4)
                m_tx[0] = D(5);
            // A successful cancellation gives the port back, while a successful "A" leaves it open
            // for the next voucher.
            libero();
        }
    }
    return bien && m_resultado;
}

bool Proceso::prepara()
{
    const QString l = letra();
    const bool letraBC = l == QLatin1String("B") || l == QLatin1String("C");
    QString rechazo;
    // Refusals come before the port is opened, so a voucher the model can't issue sends nothing.
    // The first rule asks for B or C, so an empty letter is refused as well.
    if ((m_grupo == Grupo::H1 || m_grupo == Grupo::E1) && !letraBC)
        rechazo = QStringLiteral("Esta Impresora Fiscal no soporta tique factura 'A'");
    else if (m_grupo == Grupo::H3 && remito())
        rechazo = QStringLiteral("Esta Impresora Fiscal no soporta la emisión de Remitos");
    else if (m_modelo == QLatin1String("LX-300F") && !EnLista(tipo(), {"FC", "ND", "TQ"}))
        rechazo = QStringLiteral(
            "Esta Impresora Fiscal no soporta la emisión de Remitos o Notas de Credito");
    if (!rechazo.isEmpty()) {
        mensaje(rechazo);
        // This also closes a port left open by an earlier voucher.
        return falla();
    }
    if (!abroPuerto())
        return false;
    return m_biblioteca ? bibliotecaS() : epsonS();
}

bool Proceso::abroPuerto()
{
    const QString puerto = m_r.Puerto.trimmed();
    if (m_biblioteca) {
        BibliotecaFiscal &b = Biblioteca();
        // A library port already open on the same COM number is reused. Both conditions are
        // needed, since the number outlives a release while the handle goes back to -1.
        if (m_r.PuertoCOM == m_r.PuertoCOMAbierto && m_r.ManejadorFiscal != -1)
            return true;
        if (m_r.ManejadorFiscal >= 0)
            b.CloseComFiscal(m_r.ManejadorFiscal);
        m_r.ManejadorFiscal = b.OpenComFiscal(m_r.PuertoCOM, 1);
        if (m_r.ManejadorFiscal < 0) {
            mensaje(QStringLiteral("No se pudo abrir el puerto: ") + puerto);
            return falla();
        }
        // The handle is already stored in the record, so falla closes the port that was opened but
        // could not be initialised.
        if (b.InitFiscal(m_r.ManejadorFiscal) < 0) {
            mensaje(QStringLiteral("Falló InitFiscal()"));
            return falla();
        }
        // Noted only after a successful start, so this number stands for a port that was
        // initialised.
        m_r.PuertoCOMAbierto = m_r.PuertoCOM;
        return true;
    }
    FiscalEpson &e = FiscalEpson::Modulo();
    // EPSON ports are closed and opened afresh on each "S". Only COM1 to COM9 are accepted; the
    // range is tested first, so a bad number doesn't reach AbroPuerto.
    e.CierroPuerto();
    if (m_r.PuertoCOM < 1 || m_r.PuertoCOM > 9 ||
        !e.AbroPuerto(QStringLiteral("COM") + QString::number(m_r.PuertoCOM))) {
        m_r.ManejadorFiscal = 0; // so that the release closes what was tried
        mensaje(QStringLiteral("No se pudo abrir el puerto: ") + puerto);
        return falla();
    }
    m_r.ManejadorFiscal = 0;
    return true;
}

// ---- library printers ----

bool Proceso::bibliotecaS()
{
    // The first exchange on the port: a printer already reporting a fault stops here, before a
    // voucher is opened.
    if (!paquete(QStringLiteral("*")))
        return false;
    Biblioteca().BusyWaitingMode(0);
    return true;
}

bool Proceso::bibliotecaO()
{
    const QString A = QStringLiteral("A");
    // A, or the other letter a branch names, is decided here by T(28), so any value except "A"
    // leads to the non-A form of the voucher.
    const bool letraA = T(28).trimmed() == A;
    const auto eleccion = [&](const char *otra) { return letraA ? A : QLatin1String(otra); };
    const QString k = tipo();
    switch (m_grupo) {
    case Grupo::H1:
        // H1 takes no buyer data: what comprador prepared is not sent.
        return paquete(paq(byte(0x40), {QStringLiteral("T"), QStringLiteral("T")}));
    case Grupo::H2: {
        // Padded to 80 so that both address lines are always 40 characters wide. The packets below
        // are joined with ||, so the first failure ends the chain and only that one is reported.
        const QString dir = direccion().leftJustified(80, QLatin1Char(' '));
        if (!paquete(paq(QStringLiteral("b"), {T(2).leftJustified(30, QLatin1Char(' ')).left(30),
                                               m_documento, m_responsable, m_letraDocumento})) ||
            !paquete(paq(QStringLiteral("]"), {QStringLiteral("9"), dir.mid(0, 40)})) ||
            !paquete(paq(QStringLiteral("]"), {QStringLiteral("10"), dir.mid(40, 40)})) ||
            !paquete(paq(QStringLiteral("]"),
                         {QStringLiteral("11"), QStringLiteral("Cliente:") + T(1)})) ||
            !paquete(paq(QStringLiteral("]"),
                         {QStringLiteral("12"), QStringLiteral("Vendedor:") + T(26)})))
            return false;
        // T(30) and T(31) are optional; each keeps its own line, 13 or 14, even if the other is
        // empty.
        for (int i = 0; i < 2; ++i)
            if (!T(30 + i).trimmed().isEmpty() &&
                !paquete(paq(QStringLiteral("]"),
                             {QString::number(13 + i), T(30 + i).trimmed().left(30)})))
                return false;
        return paquete(paq(byte(0x40), {T(28), QStringLiteral("T")}));
    }
    case Grupo::H3: {
        if (!paquete(paq(QStringLiteral("b"), {T(2), m_documento, m_responsable, m_letraDocumento,
                                               direccion().left(40)})) ||
            !paquete(paq(byte(0x93), {QStringLiteral("1"), byte(0x7F)})))
            return false;
        bool bien = false;
        // The opening command depends on the voucher type: FC and TQ go out as A or B, ND as D or
        // E. NC uses another command, 0x80 with R or S, and needs the number in T(38) sent first.
        if (EnLista(k, {"FC", "TQ"}))
            bien = paquete(paq(byte(0x40), {eleccion("B"), QStringLiteral("T")}));
        else if (k == QLatin1String("ND"))
            bien = paquete(paq(byte(0x40), {letraA ? QStringLiteral("D") : QStringLiteral("E"),
                                            QStringLiteral("T")}));
        else if (k == QLatin1String("NC"))
            bien = paquete(paq(byte(0x93), {QStringLiteral("1"), T(38)})) &&
                   paquete(paq(byte(0x80), {letraA ? QStringLiteral("R") : QStringLiteral("S"),
                                            QStringLiteral("S")}));
        else
            bien = paquete(paq(byte(0x40), {A, QStringLiteral("T")}));
        if (!bien)
            return false;
        // m_respuesta still holds the reply to the opening command, the last packet in every
        // branch, and the number is taken from there. A blank one leaves D(5) untouched.
        if (!numeroLeido().isEmpty())
            m_dv[5] = numeroLeido();
        return true;
    }
    case Grupo::H4: {
        // The global variable has the same name as its type and hides it, so the type needs the
        // word struct, and the variable is reached with ::.
        const struct DatosGenerales &g = ::DatosGenerales;
        const QStringList pasos[] = {
            {QStringLiteral("d"), QStringLiteral("7"),
             m_r.Recuadro == 0 ? QStringLiteral(" ") : QStringLiteral("P")},
            {QStringLiteral("b"), T(2), m_documento, m_responsable, m_letraDocumento,
             direccion().left(50)},
            {QStringLiteral("]"), QStringLiteral("1"),
             g.Direccion.left(35).trimmed() + QLatin1Char(' ') + g.Localidad.left(20).trimmed() +
                 QStringLiteral(" (") + g.Cp.left(8).trimmed() + QLatin1Char(')')},
            {QStringLiteral("]"), QStringLiteral("2"), g.Telefonos.left(20).trimmed()},
            {QStringLiteral("]"), QStringLiteral("3"),
             QStringLiteral("Condicion de Venta:") + T(16) + QStringLiteral("   Vencimiento:") +
                 T(18)},
            {QStringLiteral("]"), QStringLiteral("4"),
             QStringLiteral("Vendedor:") + T(26) + QStringLiteral("   Pedido:") + T(21)},
            {QStringLiteral("]"), QStringLiteral("5"),
             QStringLiteral("Cliente:") + T(1) + QStringLiteral("   Tel.:") + T(45)},
            {byte(0x93), QStringLiteral("1"), byte(0x7F)},
        };
        // In each list the first element is the command and the rest are its fields. They go out
        // in table order, and a failure leaves the later ones unsent.
        for (const QStringList &p : pasos)
            if (!paquete(paq(p.first(), p.mid(1))))
                return false;
        // The related document is sent only when there is one, after the 0x7F value of the table,
        // which would otherwise replace it. An NC takes it from T(38), an FC or TQ from T(22).
        if (k == QLatin1String("NC") && !T(38).isEmpty()) {
            if (!paquete(paq(byte(0x93), {QStringLiteral("1"), T(38)})))
                return false;
        } else if (EnLista(k, {"FC", "TQ"}) && !T(22).isEmpty()) {
            if (!paquete(paq(byte(0x93), {QStringLiteral("1"), T(22)})))
                return false;
        }
        QString apertura;
        if (EnLista(k, {"FC", "TQ"}))
            apertura = paq(byte(0x40), {eleccion("B"), QStringLiteral("S")});
        else if (k == QLatin1String("ND"))
            apertura = paq(byte(0x40), {letraA ? QStringLiteral("D") : QStringLiteral("E"),
                                        QStringLiteral("S")});
        else if (k == QLatin1String("NC"))
            apertura = paq(byte(0x80), {letraA ? QStringLiteral("R") : QStringLiteral("S"),
                                        QStringLiteral("S"), QString()});
        else if (remito())
            apertura = paq(byte(0x80), {QStringLiteral("r"), QStringLiteral("S"), QString()});
        else
            apertura = paq(byte(0x40), {A, QStringLiteral("S")});
        if (!paquete(apertura))
            return false;
        // A remito keeps the D(5) it came with; if that is empty, the closing step fills it.
        if (!remito() && !numeroLeido().isEmpty())
            m_dv[5] = numeroLeido();
        return true;
    }
    default:
        return false;
    }
}

bool Proceso::bibliotecaI()
{
    const double cantidad = val(2);
    const QString M = QStringLiteral("M");
    if (m_grupo == Grupo::H1) {
        // val(20) only decides whether there is a coefficient; its size comes from val(22): 0.25
        // gives 1 / 1.25, sent as "0.80000000".
        const double coef = val(20) != 0 ? 1.0 / (1.0 + val(22)) : 0.0;
        return paquete(paq(QStringLiteral("B"),
                           {T(2).leftJustified(20, QLatin1Char(' ')).left(20),
                            importe(cantidad, 3, 14), importe(val(7), 2, 10), importe(val(4), 2, 5),
                            M, importe(coef, 8, 10), QStringLiteral("0"), QStringLiteral("T")}));
    }
    if (m_grupo == Grupo::H2 || m_grupo == Grupo::H3) {
        // Must be worked out before val(23) is turned into a unit price. With val(20) = 10,
        // val(23) = 100 and a quantity of 2, it is 1 / 1.1, sent as "+0.90909091"; after the
        // division val(23) would be 50 and the result 0.83333333.
        const double coef = val(20) != 0 && val(23) != 0 ? 1.0 / (1.0 + val(20) / val(23)) : 0.0;
        // The unit price is written to the caller's list. A quantity of zero skips the division
        // and leaves the amount as it is.
        if (cantidad != 0)
            m_val[23] = (val(23) + val(25)) / cantidad;
        if (val(23) != 0)
            return paquete(
                paq(QStringLiteral("B"),
                    {T(2).left(20), importe(cantidad, 3, 14), importe(val(23), 2, 10),
                     importe(val(4), 2, 5), M,
                     (coef != 0 ? QStringLiteral("+") : QString()) + importe(coef, 8, 10),
                     QStringLiteral("0"), QStringLiteral("B")}));
        // An item without a price is still sent, with its text and quantity and zeros for the
        // rest.
        return paquete(paq(QStringLiteral("B"),
                           {T(2).left(20), importe(cantidad, 3, 14), QStringLiteral("0.00"),
                            QStringLiteral("0.00"), M, QStringLiteral("0.00000000"),
                            QStringLiteral("0"), QStringLiteral("B")}));
    }
    // H4: the coded description and the dispatch lines.
    RutinasSarvel::LeoEstructuraNiveles(::DatosGenerales.EstructuraArticulos);
    // The code is padded so that descriptions line up: with LongitudNiveles 10, a code of 4
    // characters gets 7 blanks. A longer code is not cut here, but it leaves less of the 50
    // characters to the description.
    const QString codificada = T(1).leftJustified(LongitudNiveles + 1, QLatin1Char(' ')) + T(2);
    QStringList partes;
    for (const int n : {13, 14, 34, 15, 29, 36})
        partes << T(n).trimmed();
    // Joining six parts leaves five blanks even if all are empty, so the tests below trim before
    // asking whether there is anything to send.
    const QString despacho = partes.join(QLatin1Char(' '));
    if (remito()) {
        if (!paquete(paq(byte(0x82),
                         {codificada.left(50), importe(cantidad, 4, 8), QStringLiteral("0")})))
            return false;
        if (!despacho.trimmed().isEmpty() &&
            !paquete(paq(byte(0x82), {despacho, QStringLiteral("0"), QStringLiteral("0")})))
            return false;
        // The slot is used up as it is sent: 250 characters without blanks go out as 108, 108 and
        // 34, and the caller's T(19) ends empty. Each turn removes at least one character, so the
        // loop ends; after a failure the slot still holds the part that did not go through.
        m_tx[19] = T(19).trimmed();
        while (!T(19).isEmpty()) {
            if (!paquete(
                    paq(byte(0x82), {T(19).left(108), QStringLiteral("0"), QStringLiteral("0")})))
                return false;
            m_tx[19] = T(19).mid(108).trimmed();
        }
        return true;
    }
    // Counts the text lines sent before the item, four at most. Dispatch data comes first and
    // takes up to two, and T(19) gets what is left.
    int lineas = 0;
    if (!despacho.trimmed().isEmpty()) {
        if (!paquete(paq(QStringLiteral("A"), {despacho.left(50).trimmed(), QStringLiteral("0")})))
            return false;
        ++lineas;
        if (!despacho.mid(50).trimmed().isEmpty()) {
            if (!paquete(paq(QStringLiteral("A"),
                             {despacho.mid(50, 50).trimmed(), QStringLiteral("0")})))
                return false;
            ++lineas;
        }
    }
    m_tx[19] = T(19).trimmed();
    // With two lines taken by the dispatch data and 130 characters without blanks in T(19), two
    // lines of 50 go out and the last 30 stay in the slot.
    while (!T(19).isEmpty() && lineas < 4) {
        if (!paquete(paq(QStringLiteral("A"), {T(19).left(50).trimmed(), QStringLiteral("0")})))
            return false;
        ++lineas;
        m_tx[19] = T(19).mid(50).trimmed();
    }
    const bool letraB = letra() == QLatin1String("B");
    // Line amounts become unit amounts in the caller's list. For letter B the price is taken from
    // val(10) instead, and this second assignment has to come last to prevail.
    if (cantidad != 0) {
        m_val[23] = (val(23) + val(25)) / cantidad;
        m_val[20] = val(20) / cantidad;
        if (letraB)
            m_val[23] = val(10) / cantidad;
    }
    const QString ultimo = letraB ? QStringLiteral("T") : QStringLiteral("B");
    // Tested after the division, so for letter B with a quantity it is val(10) that decides
    // between a priced item and one with zeros.
    if (val(23) != 0)
        return paquete(paq(QStringLiteral("B"),
                           {codificada.left(50), importe(cantidad, 10, 14), importe(val(23), 4, 10),
                            importe(val(4), 2, 5), M, QStringLiteral("$") + importe(val(20), 8, 18),
                            QStringLiteral("0"), ultimo}));
    return paquete(
        paq(QStringLiteral("B"), {codificada.left(50), importe(cantidad, 10, 14),
                                  QStringLiteral("0.0000"), QStringLiteral("0.00"), M,
                                  QStringLiteral("$0.00000000"), QStringLiteral("0"), ultimo}));
}

bool Proceso::bibliotecaA()
{
    const double recibido = tot(0);
    const QString pago = recibido == 0 ? QStringLiteral(" ") : QStringLiteral("RECIBIDO");
    // The sign tells a partial payment from a full one: with tot(10) = 150, receiving 100 gives
    // "-100.00" and receiving 200 gives "200.00". Only H1 and H2 use this text.
    const QString entregado = recibido == 0
                                  ? QStringLiteral("0.00")
                                  : importe(tot(10) > recibido ? -recibido : recibido, 2, 13);
    const QString linea = m_r.LineaLeyendaFijaAlPie.trimmed();
    // The legend is written just before the closing command and blanked after it by quitoLeyenda,
    // so that it doesn't remain set for a later voucher. Without a legend both return true and
    // send nothing.
    const auto ponLeyenda = [&] {
        return !leyenda() ||
               paquete(paq(QStringLiteral("]"), {linea, m_r.LeyendaFijaAlPie.trimmed()}));
    };
    const auto quitoLeyenda = [&] { return !leyenda() || lineaLibre(linea); };
    // The last field follows the letter: "T" for B and C, "S" for the others.
    const auto descuento = [&] {
        const QString l = letra();
        return paquete(
            paq(QStringLiteral("T"),
                {QStringLiteral("Descuento"),
                 importe(RutinasGenerales::RedondeoImportes(tot(4)), 2, 13), QStringLiteral("m"),
                 QStringLiteral("0"),
                 l != QLatin1String("B") && l != QLatin1String("C") ? QStringLiteral("S")
                                                                    : QStringLiteral("T")}));
    };
    const auto percepciones = [&] {
        // This amount goes out only if positive, while the ones below go out whenever they are not
        // zero.
        if (tot(7) > 0 && !paquete(paq(QStringLiteral("a"), {importe(tot(7), 2, 10)})))
            return false;
        if (tot(9) != 0 &&
            !paquete(paq(byte(0x60), {QStringLiteral("**.**"), QStringLiteral("Percepcion IVA"),
                                      importe(tot(9), 2, 10)})))
            return false;
        // Each pair joins an amount slot in totales with the slot in textos that names its
        // province, so tot(47) goes with T(32).
        const int ranuras[3][2] = {{47, 32}, {35, 33}, {37, 34}};
        for (const auto &[monto, provincia] : ranuras)
            if (tot(monto) != 0 &&
                !paquete(paq(byte(0x60), {QStringLiteral("**.**"),
                                          QString(QStringLiteral("IIBB ") + T(provincia)).left(20),
                                          importe(tot(monto), 2, 10)})))
                return false;
        return true;
    };
    const bool notaCredito = tipo() == QLatin1String("NC");
    switch (m_grupo) {
    case Grupo::H1:
        if (!paquete(paq(QStringLiteral("D"),
                         {pago, entregado, QStringLiteral("T"), QStringLiteral("0")})) ||
            !ponLeyenda() || !paquete(QStringLiteral("E")))
            return false;
        // The number has to be taken before quitoLeyenda, because clearing the line is another
        // exchange and replaces m_respuesta.
        alTextoYComprobante(numeroLeido());
        return quitoLeyenda();
    case Grupo::H2:
        if (EnLista(tipo(), {"FC", "ND", "NC", "TQ"}) && tot(4) != 0 && !descuento())
            return false;
        if (!percepciones() ||
            !paquete(paq(QStringLiteral("D"),
                         {pago, entregado, QStringLiteral("T"), QStringLiteral("0")})) ||
            !ponLeyenda() || !paquete(QStringLiteral("E")))
            return false;
        alTextoYComprobante(numeroLeido());
        // Blanks the four lines that the opening step always writes for H2: address, customer and
        // seller.
        for (const char *l : {"9", "10", "11", "12"})
            if (!lineaLibre(QLatin1String(l)))
                return false;
        return quitoLeyenda();
    case Grupo::H3:
    case Grupo::H4: {
        // A remito has no amounts, so it goes straight to its closing command and leaves before
        // discounts, taxes and payment.
        if (m_grupo == Grupo::H4 && remito()) {
            if (!paquete(byte(0x81)))
                return false;
            alTextoYSiVacio(numeroLeido());
            const int copias =
                letra() == QLatin1String("B") ? m_r.FiscalValor[4] : m_r.FiscalValor[3];
            // The count includes the document already printed: 3 sends two repeats, and 1 or less
            // sends none.
            for (int copia = 2; copia <= copias; ++copia)
                if (!paquete(byte(0x99)))
                    return false;
            return true;
        }
        if (m_grupo == Grupo::H4)
            for (int i = 0; i < 4; ++i)
                if (!T(9 + i).trimmed().isEmpty() &&
                    !paquete(paq(QStringLiteral("]"), {QString::number(11 + i), T(9 + i)})))
                    return false;
        if (tot(4) != 0 && !descuento())
            return false;
        if (!percepciones())
            return false;
        // Unlike H1 and H2, these groups get no payment packet when nothing was received, and the
        // amount goes without the sign used for a partial payment.
        if (recibido != 0 &&
            !paquete(paq(QStringLiteral("D"), {pago, importe(recibido, 2, 13), QStringLiteral("T"),
                                               QStringLiteral("0")})))
            return false;
        // A credit note was opened with 0x80, like a remito, and is closed with 0x81 as well; the
        // other types close with "E".
        if (!ponLeyenda() || !paquete(notaCredito ? byte(0x81) : QStringLiteral("E")))
            return false;
        alTextoYSiVacio(numeroLeido());
        if (m_grupo == Grupo::H4)
            for (const char *l : {"3", "4", "5", "11", "12", "13", "14"})
                if (!lineaLibre(QLatin1String(l)))
                    return false;
        return quitoLeyenda();
    }
    default:
        return false;
    }
}

bool Proceso::bibliotecaC()
{
    const QString anulo = paq(QStringLiteral("D"), {QStringLiteral(" "), QStringLiteral("0.00"),
                                                    QStringLiteral("C"), QStringLiteral("0")});
    switch (m_grupo) {
    case Grupo::H1:
        if (!paquete(anulo))
            return false;
        alTextoYComprobante(numeroLeido());
        return true;
    case Grupo::H2: {
        // The reply to the cancellation is not used for H2; "*" asks for a status whose reply
        // carries the numbers, at position 24 for letter A and at 10 for the others.
        if (!paquete(anulo) || !paquete(QStringLiteral("*")))
            return false;
        const QString n =
            letra() == QLatin1String("A") ? m_respuesta.mid(24, 8) : m_respuesta.mid(10, 8);
        if (!n.trimmed().isEmpty())
            alTextoYComprobante(m_r.PuntoVenta + n);
        for (const char *l : {"9", "10", "11", "12"})
            if (!lineaLibre(QLatin1String(l)))
                return false;
        return true;
    }
    case Grupo::H3: {
        // Without a number in the reply, T(0) takes the one noted in D(5) at opening, so the
        // cancelled voucher can still be identified.
        if (!paquete(byte(0x98)))
            return false;
        const QString n = numeroLeido();
        if (!n.isEmpty())
            alTextoYSiVacio(n);
        else if (!D(5).trimmed().isEmpty())
            m_tx[0] = D(5);
        return true;
    }
    case Grupo::H4:
        if (!paquete(byte(0x98)))
            return false;
        // Taken right after the cancelling command, before the lines are cleared.
        alTextoYSiVacio(numeroLeido());
        for (const char *l : {"4", "5", "11", "12", "13", "14"})
            if (!lineaLibre(QLatin1String(l)))
                return false;
        // Sends the same value the opening step uses before it sets a related document.
        return paquete(paq(byte(0x93), {QStringLiteral("1"), byte(0x7F)}));
    default:
        return false;
    }
}

// ---- framed printers ----

bool Proceso::epsonS()
{
    FiscalEpson &e = FiscalEpson::Modulo();
    if (!epson(e.Estado(QStringLiteral("T"))))
        return false;
    // Only E4 needs the measurements below; they are stored in the record because the later
    // operations run in new objects.
    if (m_grupo != Grupo::E4)
        return true;
    const auto mido = [&](const char *zona) {
        // The commands differ only in the last field, the zone. Its limits must be read with
        // numero before the next call, which replaces the reply.
        return epson(e.ComandoGenerico(
            {QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("91"), QStringLiteral("P"),
             QStringLiteral("C"), QStringLiteral("Z"), QLatin1String(zona)}));
    };
    const auto numero = [&](int campo) { return e.Respuesta(campo).trimmed().toDouble(); };
    if (!mido("62"))
        return false;
    // Both ends count, hence the 1: limits of 10 and 49 give a width of 40. A field that is not a
    // number reads as 0, which gives 1 and so falls back to 20.
    int ancho = static_cast<int>(std::trunc(numero(6) - numero(4) + 1));
    m_r.FiscalValor[0] = static_cast<qint16>(ancho < 2 ? 20 : ancho);
    if (!mido("042"))
        return false;
    // The number of address lines available, which epsonO checks before it fills the second and
    // third.
    m_r.FiscalValor[1] = static_cast<qint16>(numero(7) - numero(5) + 1);
    if (!mido("120"))
        return false;
    // The number of closing lines available, used by epsonA as a limit.
    m_r.FiscalValor[2] = static_cast<qint16>(numero(7) - numero(5) + 1);
    return true;
}

bool Proceso::epsonO()
{
    FiscalEpson &e = FiscalEpson::Modulo();
    const QString k = tipo();
    if (m_grupo == Grupo::E1)
        return epson(e.AbroTique());
    if (m_grupo == Grupo::E2 || m_grupo == Grupo::E3) {
        const QString dir = direccion();
        // E2 opens a credit note with the same "T" as an invoice; only E3 changes it to "M".
        QString primero = QStringLiteral("T");
        QString relacionado;
        if (m_grupo == Grupo::E3) {
            if (k == QLatin1String("NC"))
                primero = QStringLiteral("M");
            relacionado = T(22) + T(38);
            // An empty reference becomes "0" unless the letter is B and the buyer has no CUIT:
            // letter A always gets it, letter B with "DNI" stays empty.
            if (relacionado.isEmpty() && (T(28).trimmed() != QLatin1String("B") ||
                                          m_nombreDocumento == QLatin1String("CUIT")))
                relacionado = QStringLiteral("0");
        } else {
            relacionado = T(22);
        }
        // The address goes in three pieces of 30 characters; anything past the 90th is dropped.
        return epson(e.AbroFactura(
            {primero, QStringLiteral("C"), T(28), QStringLiteral("1"), QStringLiteral("P"),
             m_r.CPIFiscal, QStringLiteral("I"), m_responsable, T(2), QString(), m_nombreDocumento,
             m_documento, QStringLiteral("N"), dir.mid(0, 30).trimmed(), dir.mid(30, 30).trimmed(),
             dir.mid(60, 30).trimmed(), relacionado, QString(), QStringLiteral("C")}));
    }
    // E4, the slip printers.
    const QString clase = EnLista(k, {"FC", "TQ"})   ? QStringLiteral("F")
                          : k == QLatin1String("ND") ? QStringLiteral("D")
                          : k == QLatin1String("NC") ? QStringLiteral("N")
                          : remito()                 ? QStringLiteral("E")
                                                     : QStringLiteral("F");
    const int lineasDireccion = m_r.FiscalValor[1];
    // With fewer than 4 address lines only T(3) is sent; the fourth makes room for T(4) and T(5)
    // together, the fifth for T(6). A remito takes the letter X whatever T(28) says.
    if (!epson(e.AbroFactura(
            {clase, QStringLiteral("C"), remito() ? QStringLiteral("X") : T(28),
             QStringLiteral("1"), m_r.Recuadro == 0 ? QStringLiteral("F") : QStringLiteral("P"),
             m_r.CPIFiscal, QStringLiteral("I"), m_responsable,
             limpio(QStringLiteral("Cliente: ") + T(1)), limpio(T(2)), m_nombreDocumento,
             m_documento, QStringLiteral("N"), limpio(T(3)),
             lineasDireccion < 4 ? QString()
                                 : limpio(T(4).trimmed() + QStringLiteral(" - ") + T(5).trimmed()),
             lineasDireccion < 5 ? QString() : limpio(T(6)), T(22) + T(38), QString(),
             QStringLiteral("C")})))
        return false;
    // The number comes from a separate status request, in field 7 for letter A and field 5 for the
    // others, as in epsonC.
    if (!epson(e.Estado(QStringLiteral("A"))))
        return false;
    const QString n = campoEpson(letra() == QLatin1String("A") ? 7 : 5);
    if (!n.isEmpty())
        m_dv[5] = n;
    // For these types the number just read is discarded. With D(5) empty, alTextoYSiVacio in
    // epsonA can store the one from the closing reply.
    if (EnLista(k, {"NC", "RE", "RP", "DR"}))
        m_dv[5].clear();
    return true;
}

bool Proceso::epsonI()
{
    FiscalEpson &e = FiscalEpson::Modulo();
    // Works on a copy, so making the values positive and dividing them doesn't reach the caller,
    // unlike in bibliotecaI.
    QList<double> v = m_val;
    QString calificador = QStringLiteral("M");
    // A negative quantity is a deduction: the qualifier "m" carries the sign and all the values go
    // positive.
    if (v.at(2) < 0) {
        calificador = QStringLiteral("m");
        for (double &x : v)
            x = std::fabs(x);
    }
    const double cantidad = v.at(2);
    const QString l = letra();
    double precio = 0;
    if (m_grupo == Grupo::E1)
        precio = v.at(23) + v.at(21) + v.at(20);
    else if (l == QLatin1String("B") || l == QLatin1String("C"))
        precio = (v.at(23) + v.at(25)) * (1 + v.at(4) / 100) + v.at(20);
    else
        precio = v.at(23) + v.at(25);
    double interno = v.at(20);
    // Turns line amounts into unit amounts; with a quantity of zero they stay whole, which avoids
    // dividing by zero.
    if (cantidad != 0) {
        precio /= cantidad;
        interno /= cantidad;
    }
    // Without an amount in slot 23 the item is only text: price, rate, internal amount and
    // percentage go as "0", while the quantity is still sent.
    const bool gravado = v.at(23) != 0;
    const QString tPrecio = gravado ? FormateoEnteroFiscal(precio, 100) : QStringLiteral("0");
    const QString tCantidad = FormateoEnteroFiscal(cantidad, 1000);
    const QString tTasa = gravado ? FormateoEnteroFiscal(v.at(4), 100) : QStringLiteral("0");
    const QString tBultos = FormateoEnteroFiscal(v.at(1), 1);
    // The scale depends on the group: 0.5 is sent as "5000000" to E1 and as "50000000" to the
    // others.
    const QString tInterno = gravado
                                 ? FormateoEnteroFiscal(interno, m_grupo == Grupo::E1 ? 1e7 : 1e8)
                                 : QStringLiteral("0");
    // Either slot at zero gives 0, which also keeps the division valid. With 10.5 over 100 the
    // percentage is 10.5, sent as "1050".
    const double porcentaje =
        v.at(24) == 0 || v.at(23) == 0
            ? 0
            : RutinasGenerales::RedondeoDecimales(v.at(24) / v.at(23) * 100, 1);
    const QString tPorcentaje =
        gravado ? FormateoEnteroFiscal(porcentaje, 100) : QStringLiteral("0");
    if (m_grupo == Grupo::E1)
        return epson(e.ItemTique(T(2).trimmed().left(20), tCantidad, tPrecio, tTasa, calificador,
                                 tBultos, QStringLiteral("0"), tInterno));
    if (m_grupo == Grupo::E2 || m_grupo == Grupo::E3)
        return epson(e.ItemFactura(T(2).mid(0, 20).trimmed(), tCantidad, tPrecio, tTasa,
                                   calificador, tBultos, QStringLiteral("0"),
                                   T(2).mid(20, 30).trimmed(), QString(), QString(), tPorcentaje,
                                   tInterno));
    // E4.
    QString descripcion = T(2);
    // A lone "." stands for an item described by its other texts: T(13) and up to 150 characters
    // of T(19). The slot is then cleared so that the block below doesn't put it on the item again.
    if (descripcion == QLatin1String(".")) {
        descripcion = T(13).trimmed() + QLatin1Char(' ');
        for (int i = 0; i < 3; ++i)
            descripcion += T(19).mid(i * 50, 50).trimmed() + QLatin1Char(' ');
        m_tx[19].clear();
    }
    if (!epson(e.ComandoGenerico({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("92"),
                                  QStringLiteral("Q"), QStringLiteral("L")})))
        return false;
    // Field 3 belongs to the query just made. Only the answer "N" calls for the two commands,
    // which differ in their last field.
    if (e.Respuesta(3) == QLatin1String("N")) {
        for (const char *ultimo : {"T", "O"})
            if (!epson(e.ComandoGenerico({QStringLiteral("4"), QStringLiteral("2"),
                                          QStringLiteral("92"), QStringLiteral("d"),
                                          QStringLiteral("P"), QStringLiteral("T"),
                                          QLatin1String(ultimo)})))
                return false;
    }
    // The width is the one measured by "S", checked again because this object only has the record
    // to go by.
    int ancho = m_r.FiscalValor[0];
    if (ancho < 2)
        ancho = 20;
    // With a width of 40 the pieces start at 0, 40, 80 and 120; a short description leaves the
    // last ones empty and the excess of a long one is dropped.
    QStringList lineas;
    for (int i = 0; i < 4; ++i)
        lineas << descripcion.mid(i * ancho, ancho).trimmed();
    // These texts take priority over the description. T(29) and T(13) replace the fourth line;
    // T(19) goes to the third if they did, otherwise to the fourth.
    if (gravado) {
        bool lote = false;
        if (!(T(29).trimmed().isEmpty() && T(13).trimmed().isEmpty())) {
            lineas[3] = T(29).trimmed() + QStringLiteral(" - ") + T(13).trimmed();
            lote = true;
        }
        if (!T(19).trimmed().isEmpty())
            lineas[lote ? 2 : 3] = T(19);
    }
    return epson(e.ItemFactura(limpio(lineas[0]), tCantidad, tPrecio, tTasa, calificador, tBultos,
                               QStringLiteral("0"), limpio(lineas[1]), limpio(lineas[2]),
                               limpio(lineas[3]), tPorcentaje, tInterno));
}

bool Proceso::epsonA()
{
    FiscalEpson &e = FiscalEpson::Modulo();
    const double recibido = tot(0);
    const QString k = tipo();
    // A line that is not a number becomes 0; an empty one makes leyenda() false, so it is not
    // used.
    const int linea = m_r.LineaLeyendaFijaAlPie.trimmed().toInt();
    const auto monto = [](double v) { return FormateoEnteroFiscal(v, 100); };
    if (m_grupo == Grupo::E1) {
        if (recibido != 0 &&
            !epson(e.PagoTique(QStringLiteral("RECIBIDO"), monto(recibido), QStringLiteral("T"))))
            return false;
        if (leyenda() && !fijoLinea(linea, m_r.LeyendaFijaAlPie.trimmed()))
            return false;
        if (!epson(e.CierroTique()))
            return false;
        // Field 3 has to be read before the legend line is cleared, because that exchange brings
        // its own reply.
        alTextoYComprobante(campoEpson(3));
        return !leyenda() || fijoLinea(linea, QString());
    }
    const bool fiscales = EnLista(k, {"FC", "ND", "NC", "TQ"});
    // Remitos and unknown types skip discount and taxes.
    if (fiscales) {
        if (tot(4) != 0 && !epson(e.PagoFactura(QStringLiteral("Descuento"),
                                                monto(RutinasGenerales::RedondeoImportes(tot(4))),
                                                QStringLiteral("D"))))
            return false;
        if (tot(9) != 0 && !epson(e.PercepcionFactura(D(2).trimmed() == QLatin1String("07")
                                                          ? QStringLiteral("Percepcion IVA RG.212")
                                                          : QStringLiteral("Percepcion IVA"),
                                                      QStringLiteral("O"), monto(tot(9)))))
            return false;
        const int ranuras[3][2] = {{47, 32}, {35, 33}, {37, 34}};
        for (const auto &[ranura, provincia] : ranuras)
            if (tot(ranura) != 0 &&
                !epson(e.PercepcionFactura(QStringLiteral("IIBB ") + T(provincia),
                                           QStringLiteral("O"), monto(tot(ranura)))))
                return false;
    }
    // E4 gets a payment even when nothing was received, with a blank text and "0"; E2 and E3 get
    // one only for a real amount. Credit notes have none.
    if (EnLista(k, {"FC", "ND", "TQ"}) && (m_grupo == Grupo::E4 || recibido != 0) &&
        !epson(e.PagoFactura(recibido == 0 ? QStringLiteral(" ") : QStringLiteral("Recibimos:"),
                             monto(recibido), QStringLiteral("T"))))
        return false;
    if (m_grupo == Grupo::E4 && fiscales) {
        // The defaults are written to the caller's list, and only into empty slots, so texts
        // supplied by the caller prevail.
        if (T(11).isEmpty())
            m_tx[11] = T(1);
        // The due date goes under the customer code (slot 18 holds it; 3 is the address).
        if (T(12).isEmpty())
            m_tx[12] = QStringLiteral("Vencimiento: ") + T(18);
        // All four lines are written: a blank text, or a line past the height measured by "S", is
        // sent empty, which removes whatever was there.
        for (int i = 0; i < 4; ++i) {
            const QString texto = T(9 + i).trimmed().isEmpty() || i >= m_r.FiscalValor[2]
                                      ? QString()
                                      : limpio(T(9 + i));
            if (!fijoLinea(11 + i, texto))
                return false;
        }
        if (leyenda() && !fijoLinea(linea, m_r.LeyendaFijaAlPie.trimmed()))
            return false;
    }
    bool cerrado = false;
    if (m_grupo == Grupo::E2)
        cerrado = epson(e.CierroFactura(QStringLiteral("T"), letra(), QStringLiteral("I")));
    else if (m_grupo == Grupo::E3)
        cerrado = epson(
            e.CierroFactura(k == QLatin1String("NC") ? QStringLiteral("M") : QStringLiteral("T"),
                            letra(), QStringLiteral("I")));
    else
        cerrado = epson(e.CierroFactura(EnLista(k, {"FC", "TQ"})   ? QStringLiteral("F")
                                        : k == QLatin1String("ND") ? QStringLiteral("D")
                                        : k == QLatin1String("NC") ? QStringLiteral("N")
                                        : remito()                 ? QStringLiteral("E")
                                                                   : QStringLiteral("F"),
                                        remito() ? QStringLiteral("X") : letra(), QString()));
    if (!cerrado)
        return false;
    // Comes before the cleanup, whose exchanges would replace field 3. D(5) changes only if the
    // opening left it empty.
    alTextoYSiVacio(campoEpson(3));
    if (m_grupo == Grupo::E4) {
        // Runs for remitos too, although their lines were not written above.
        for (int i = 0; i < 4; ++i)
            if (!fijoLinea(11 + i, QString()))
                return false;
        if (leyenda() && !fijoLinea(linea, QString()))
            return false;
    }
    return true;
}

bool Proceso::epsonC()
{
    FiscalEpson &e = FiscalEpson::Modulo();
    if (m_grupo == Grupo::E1) {
        if (!epson(e.CanceloTique()))
            return false;
        alTextoYComprobante(campoEpson(3));
        return true;
    }
    // The closing lines are emptied before the cancelling command, so a failure here returns with
    // the voucher still open.
    if (m_grupo == Grupo::E4)
        for (int i = 0; i < 4; ++i)
            if (!fijoLinea(11 + i, QString()))
                return false;
    // The status request follows the cancellation because the number is taken from its reply, not
    // from that of CanceloFactura.
    if (!epson(e.CanceloFactura()) || !epson(e.Estado(QStringLiteral("A"))))
        return false;
    alTextoYSiVacio(campoEpson(letra() == QLatin1String("A") ? 7 : 5));
    return true;
}

} // namespace

bool ProcesoImpresoraFiscal(const QString &operacion, QList<double> &totales,
                            QList<double> &valores, QStringList &textos, QStringList &datos,
                            bool &resultado, RegistroListado &r)
{
    // Cleared first, so the caller doesn't see an old value while messages are on screen during
    // the step.
    resultado = false;
    // The trimmed operation is a temporary, which Proceso copies; the lists and the record are
    // kept by reference and belong to the caller.
    Proceso p(operacion.trimmed(), totales, valores, textos, datos, r);
    resultado = p.corro();
    return resultado;
}

} // namespace FISCAL
