#include "ArchivoUsuarios.h"

#include "ArchivoCompartido.h"
#include "ClaveSegura.h"
#include "CodePage.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "Instalacion.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <optional>

namespace ArchivoUsuarios {

namespace {

// Header offsets.
constexpr int kCabClaveAdmin = 62;
constexpr int kCabFechaAdmin = 70;
constexpr int kCabLargoMinimo = 78;
constexpr int kCabDiasVencimiento = 80;
constexpr int kCabNoRepetibles = 82;
constexpr int kCabIntentos = 84;
constexpr int kCabBloqueado = 86;
constexpr int kCabClaveAdminP = 88;
constexpr int kCabFechaAdminP = 96;
constexpr int kCabAdminPInhabilitado = 104;
constexpr int kCabLibre = 114;

// User record offsets.
constexpr int kNombre = 0;
constexpr int kNombreCompleto = 8;
constexpr int kEmail = 38;
constexpr int kLargoTextoLibre = 30;
constexpr int kReservadoEntero = 68;
constexpr int kPerfil = 70;
constexpr int kCreacion = 78;
constexpr int kNivel = 86;
constexpr int kClave = 87;
constexpr int kFechaClave = 95;
constexpr int kHistorialClaves = 103;
constexpr int kHistorialFechas = 183;
constexpr int kDebeCambiar = 263;
constexpr int kNoPuedeCambiar = 265;
constexpr int kNuncaVence = 267;
constexpr int kInhabilitado = 269;
constexpr int kMotivo = 271;
constexpr int kDerechos = 273;
constexpr int kVendedor = 2273;
constexpr int kVencimiento = 2276;
constexpr int kExportaGrillas = 2284;
constexpr int kListadosPantalla = 2285;
constexpr int kListadosImpresora = 2286;
constexpr int kExportaListados = 2287;

constexpr int kLargoVendedor = 3;
constexpr int kLargoCampoClave = 8;

// A NaN can never be the value of a typed password, so the marker is never taken for a plain
// password of an earlier version.
const QByteArray kMarcaVerificador(kLargoCampoClave, '\xFF');
const QByteArray kSinClave(kLargoCampoClave, '\0');

// The companion of a whole users file is a few hundred kilobytes at most: a larger one is not
// ours and is not read into memory.
constexpr qint64 kLargoMaximoClaves = 1 << 20;
// No writer makes a file longer than the readers' 400 records; one far longer is not a users
// file and is not read into memory.
constexpr qint64 kRegistrosMaximos = 1000;
// The last day a date field may hold, 31 December 9999.
constexpr double kUltimaFecha = 2958466;
// Plain passwords of earlier versions were whole numbers typed by hand.
constexpr double kMayorClavePlana = 1e15;

const QLatin1String kAdmin("ADMIN");
const QLatin1String kAdminP("ADMINP");
const QLatin1String kExtensionClaves(".clv");

// The companion holds one line per stored password: the owner, the slot (0 the current
// password, 1 to 10 the history) and the verifier, separated by tabs.
using Claves = QHash<QString, QString>;

QString llave(const QString &duenio, int ranura)
{
    return duenio + QLatin1Char('\t') + QString::number(ranura);
}

qint16 entero(const QByteArray &r, int pos)
{
    return qFromLittleEndian<qint16>(r.constData() + pos);
}

void pongoEntero(QByteArray &r, int pos, qint16 v)
{
    qToLittleEndian<qint16>(v, r.data() + pos);
}

double fecha(const QByteArray &r, int pos)
{
    return qFromLittleEndian<double>(r.constData() + pos);
}

void pongoFecha(QByteArray &r, int pos, double v)
{
    qToLittleEndian<double>(v, r.data() + pos);
}

void pongoTexto(QByteArray &r, int pos, int largo, const QByteArray &bytes)
{
    r.replace(pos, largo, bytes.left(largo).leftJustified(largo, ' '));
}

QString canonica(double valor)
{
    return QString::number(valor, 'g', QLocale::FloatingPointShortest);
}

QByteArray codifico(int direccion, const QByteArray &texto, int largo)
{
    if (texto.trimmed().isEmpty())
        return QByteArray();
    const int n = std::max<int>(largo, static_cast<int>(texto.size()));
    const QByteArray p = texto.leftJustified(n, ' ', true);
    const QByteArray r = p.repeated(17 / n + 2);
    const int s = (8 / n + 1) * n;
    QByteArray salida(n, '\0');
    for (int i = 1; i <= n; ++i) {
        unsigned char c = 0;
        for (int j = 0; j < 8; ++j) {
            const int origen = direccion == -1 ? i + j : s + i - j;
            c |= static_cast<unsigned char>(r.at(origen - 1)) & (1u << j);
        }
        salida[i - 1] = static_cast<char>(c);
    }
    return salida;
}

QString leoFijo(const QByteArray &r, int pos, int largo)
{
    return CodePage::desdeWindows1252(codifico(0, r.mid(pos, largo), largo)).trimmed();
}

QByteArray escriboFijo(const QString &texto, int largo)
{
    return codifico(-1, CodePage::aWindows1252(texto).left(largo), largo);
}

// The reader takes the length from the stored text without its trailing blanks, so the text is
// scrambled over the first length, from its own on, whose scrambled form does not end in one.
QByteArray escriboVariable(const QString &texto)
{
    const QByteArray plano = CodePage::aWindows1252(texto.trimmed()).left(kLargoTextoLibre);
    for (int n = static_cast<int>(plano.size()); n <= kLargoTextoLibre && !plano.isEmpty(); ++n) {
        const QByteArray s = codifico(-1, plano, n);
        if (!s.endsWith(' '))
            return s;
    }
    return codifico(-1, plano, static_cast<int>(plano.size()));
}

QString leoVariable(const QByteArray &r, int pos)
{
    QByteArray guardado = r.mid(pos, kLargoTextoLibre);
    while (guardado.endsWith(' '))
        guardado.chop(1);
    return CodePage::desdeWindows1252(codifico(0, guardado, static_cast<int>(guardado.size())))
        .trimmed();
}

// The owner of a user's verifiers in the companion: the name as a reader of the record reads it.
QString duenio(const QString &nombre)
{
    return leoFijo(escriboFijo(nombre, kLargoNombre).leftJustified(kLargoNombre, ' '), 0,
                   kLargoNombre)
        .toUpper();
}

QString leoSN(const QByteArray &r, int pos)
{
    return QString(QLatin1Char(r.at(pos)));
}

void avisoDanado(const QString &ruta, const QString &titulo)
{
    Dialogos::MsgBox(QStringLiteral("El archivo de usuarios ") + ruta +
                         QStringLiteral(" está incompleto o dañado.\n\nNo se ha modificado."),
                     Dialogos::Icono::Critico, titulo);
}

void avisoNoGrabado(const QString &ruta, const QString &titulo)
{
    Dialogos::MsgBox(QStringLiteral("No se ha podido grabar el archivo de usuarios ") + ruta,
                     Dialogos::Icono::Critico, titulo);
}

std::optional<Claves> leoClaves(const QString &ruta)
{
    Claves claves;
    QFile f(ruta);
    if (!f.exists())
        return claves;
    if (!f.open(QIODevice::ReadOnly) || f.size() > kLargoMaximoClaves)
        return std::nullopt;
    for (const QString &linea : CodePage::lineasDesdeWindows(f.readAll())) {
        if (linea.isEmpty())
            continue;
        const QStringList partes = linea.split(QLatin1Char('\t'));
        bool ok = false;
        const int ranura = partes.size() == 3 ? partes[1].toInt(&ok) : -1;
        if (!ok || ranura < 0 || ranura > kHistorial || !ClaveSegura::EsVerificador(partes[2]) ||
            claves.contains(llave(partes[0], ranura)))
            return std::nullopt;
        claves.insert(llave(partes[0], ranura), partes[2]);
    }
    return claves;
}

QByteArray contenidoClaves(const Claves &claves)
{
    QStringList lineas;
    for (auto it = claves.cbegin(); it != claves.cend(); ++it)
        lineas << it.key() + QLatin1Char('\t') + it.value();
    lineas.sort();
    return CodePage::lineasWindows(lineas);
}

// What an 8-byte password field holds. Nothing is hashed while the file is read: a file is
// taken or refused whole first, so that a damaged or hostile one costs no hashing (but for a
// conversion cut short, checked at no more cost than converting the file).
enum class Campo { SinClave, Marca, Plana, Danado };

Campo campoClave(const QByteArray &r, int pos)
{
    const QByteArray campo = r.mid(pos, kLargoCampoClave);
    if (campo == kSinClave)
        return Campo::SinClave;
    if (campo == kMarcaVerificador)
        return Campo::Marca;
    const double plano = qFromLittleEndian<double>(campo.constData());
    return std::isfinite(plano) && plano >= 0 && plano <= kMayorClavePlana &&
                   plano == std::floor(plano)
               ? Campo::Plana
               : Campo::Danado;
}

// A password whose verifier the companion lacks is written as it was read: the marker with no
// verifier, so that a rewrite never turns it into no password.
void pongoClave(QByteArray &r, int pos, const QString &duenio, int ranura, const QString &clave,
                Claves &claves)
{
    r.replace(pos, kLargoCampoClave, clave.isEmpty() ? kSinClave : kMarcaVerificador);
    if (!clave.isEmpty() && !FaltaClave(clave))
        claves.insert(llave(duenio, ranura), clave);
}

QByteArray registroEnBlanco()
{
    QByteArray r(kLargoRegistro, ' ');
    r.replace(kReservadoEntero, 2, QByteArray(2, '\0'));
    r.replace(kCreacion, kNivel - kCreacion, QByteArray(kNivel - kCreacion, '\0'));
    r.replace(kClave, kDerechos - kClave, QByteArray(kDerechos - kClave, '\0'));
    r.replace(kVencimiento, 8, QByteArray(8, '\0'));
    return r;
}

QByteArray registroCabecera(const Cabecera &c, Claves &claves)
{
    QByteArray r = c.Crudo.leftJustified(kLargoRegistro, ' ', true);
    pongoClave(r, kCabClaveAdmin, kAdmin, 0, c.ClaveAdmin, claves);
    pongoFecha(r, kCabFechaAdmin, c.FechaClaveAdmin);
    pongoEntero(r, kCabLargoMinimo, c.LargoMinimo);
    pongoEntero(r, kCabDiasVencimiento, c.DiasVencimiento);
    pongoEntero(r, kCabNoRepetibles, c.ClavesNoRepetibles);
    pongoEntero(r, kCabIntentos, c.IntentosPermitidos);
    pongoEntero(r, kCabBloqueado, c.SistemaBloqueado ? -1 : 0);
    pongoClave(r, kCabClaveAdminP, kAdminP, 0, c.ClaveAdminP, claves);
    pongoFecha(r, kCabFechaAdminP, c.FechaClaveAdminP);
    pongoEntero(r, kCabAdminPInhabilitado, c.AdminPInhabilitado ? -1 : 0);
    return r;
}

QByteArray registroUsuario(const Usuario &u, Claves &claves)
{
    QByteArray r = registroEnBlanco();
    const QByteArray nombre = escriboFijo(u.Nombre, kLargoNombre);
    pongoTexto(r, kNombre, kLargoNombre, nombre);
    pongoTexto(r, kNombreCompleto, kLargoTextoLibre,
               u.NombreCompleto.trimmed().isEmpty() ? nombre : escriboVariable(u.NombreCompleto));
    pongoTexto(r, kEmail, kLargoTextoLibre, escriboVariable(u.Email));
    pongoTexto(r, kPerfil, kLargoNombre, escriboFijo(u.Perfil, kLargoNombre));
    pongoFecha(r, kCreacion, u.FechaCreacion);
    pongoTexto(r, kNivel, 1, CodePage::aWindows1252(u.Nivel));
    pongoClave(r, kClave, duenio(u.Nombre), 0, u.Clave, claves);
    pongoFecha(r, kFechaClave, u.FechaClave);
    for (int i = 0; i < kHistorial; ++i) {
        pongoClave(r, kHistorialClaves + 8 * i, duenio(u.Nombre), i + 1, u.Historial[i], claves);
        pongoFecha(r, kHistorialFechas + 8 * i, u.FechasHistorial[i]);
    }
    pongoEntero(r, kDebeCambiar, u.DebeCambiar ? -1 : 0);
    pongoEntero(r, kNoPuedeCambiar, u.NoPuedeCambiar ? -1 : 0);
    pongoEntero(r, kNuncaVence, u.NuncaVence ? -1 : 0);
    pongoEntero(r, kInhabilitado, u.Inhabilitado ? -1 : 0);
    pongoEntero(r, kMotivo, !u.Inhabilitado ? 0 : (u.Motivo == 0 ? 1 : u.Motivo));
    r.replace(kDerechos, kLargoDerechos, u.Derechos.leftJustified(kLargoDerechos, ' ', true));
    pongoTexto(r, kVendedor, kLargoVendedor, escriboFijo(u.Vendedor, kLargoVendedor));
    pongoFecha(r, kVencimiento, u.VencimientoCuenta);
    pongoTexto(r, kExportaGrillas, 1, CodePage::aWindows1252(u.ExportaGrillas));
    pongoTexto(r, kListadosPantalla, 1, CodePage::aWindows1252(u.ListadosPantalla));
    pongoTexto(r, kListadosImpresora, 1, CodePage::aWindows1252(u.ListadosImpresora));
    pongoTexto(r, kExportaListados, 1, CodePage::aWindows1252(u.ExportaListados));
    return r;
}

// Reads the records of one file, taking note of what the file as a whole must satisfy: a file
// with verifiers holds no plain password, every verifier of the companion belongs to a marker
// of the file, every flag is -1 or 0 and every date a day of the calendar. A file of plain
// passwords may stand beside a companion only as a conversion cut short leaves it: each
// verifier then belongs to a plain password of the file and fits it. When asked to convert,
// it turns each plain password into a verifier in the record and in the companion.
class Lector final
{
public:
    Lector(const Claves &claves, bool convierto) : m_claves(claves), m_convierto(convierto) {}

    Cabecera cabecera(QByteArray &r);
    Usuario usuario(QByteArray &r);

    // Whether the records read may be taken, before any conversion.
    bool Sano() const
    {
        if (m_danado || (m_planas > 0 && m_marcas > 0))
            return false;
        if (m_planas > 0)
            return conversionCortada();
        return std::all_of(m_claves.keyBegin(), m_claves.keyEnd(),
                           [&](const QString &k) { return m_usadas.contains(k); });
    }
    bool HayPlanas() const { return m_planas > 0; }
    bool FalloAlConvertir() const { return m_falloAlConvertir; }
    const Claves &Convertidas() const { return m_convertidas; }

private:
    // The companion was written and the users file not: every verifier is one of a plain
    // password of the file, made from it. The names are compared first, so that only a
    // companion that could be such a cut costs any hashing, and no more than the conversion.
    bool conversionCortada() const
    {
        if (!std::all_of(m_claves.keyBegin(), m_claves.keyEnd(),
                         [&](const QString &k) { return m_planasLeidas.contains(k); }))
            return false;
        for (auto it = m_claves.cbegin(); it != m_claves.cend(); ++it)
            if (!ClaveSegura::Coincide(canonica(m_planasLeidas.value(it.key())), it.value()))
                return false;
        return true;
    }
    QString clave(QByteArray &r, int pos, const QString &duenio, int ranura);
    bool bandera(const QByteArray &r, int pos);
    double dia(const QByteArray &r, int pos);

    const Claves &m_claves;
    bool m_convierto;
    QSet<QString> m_usadas;
    QHash<QString, double> m_planasLeidas;
    Claves m_convertidas;
    int m_planas = 0;
    int m_marcas = 0;
    bool m_danado = false;
    bool m_falloAlConvertir = false;
};

QString Lector::clave(QByteArray &r, int pos, const QString &duenio, int ranura)
{
    switch (campoClave(r, pos)) {
    case Campo::SinClave:
        return QString();
    case Campo::Marca: {
        ++m_marcas;
        const QString k = llave(duenio, ranura);
        m_usadas.insert(k);
        const auto it = m_claves.constFind(k);
        return it == m_claves.cend() ? ClaveFaltante() : *it;
    }
    case Campo::Plana:
        break;
    case Campo::Danado:
        m_danado = true;
        return QString();
    }
    ++m_planas;
    const double plano = fecha(r, pos);
    if (!m_convierto) {
        if (plano != 0)
            m_planasLeidas.insert(llave(duenio, ranura), plano);
        return QString();
    }
    if (plano == 0) {
        r.replace(pos, kLargoCampoClave, kSinClave);
        return QString();
    }
    const QString verificador = ClaveSegura::Verificador(canonica(plano));
    if (verificador.isEmpty()) {
        m_falloAlConvertir = true;
        return QString();
    }
    r.replace(pos, kLargoCampoClave, kMarcaVerificador);
    m_convertidas.insert(llave(duenio, ranura), verificador);
    return verificador;
}

bool Lector::bandera(const QByteArray &r, int pos)
{
    const qint16 v = entero(r, pos);
    if (v != 0 && v != -1)
        m_danado = true;
    return v != 0;
}

double Lector::dia(const QByteArray &r, int pos)
{
    const double v = fecha(r, pos);
    if (!std::isfinite(v) || v < 0 || v >= kUltimaFecha)
        m_danado = true;
    return v;
}

Cabecera Lector::cabecera(QByteArray &r)
{
    Cabecera c;
    c.ClaveAdmin = clave(r, kCabClaveAdmin, kAdmin, 0);
    c.ClaveAdminP = clave(r, kCabClaveAdminP, kAdminP, 0);
    c.FechaClaveAdmin = dia(r, kCabFechaAdmin);
    c.LargoMinimo = entero(r, kCabLargoMinimo);
    c.DiasVencimiento = entero(r, kCabDiasVencimiento);
    c.ClavesNoRepetibles = entero(r, kCabNoRepetibles);
    c.IntentosPermitidos = entero(r, kCabIntentos);
    c.SistemaBloqueado = bandera(r, kCabBloqueado);
    c.FechaClaveAdminP = dia(r, kCabFechaAdminP);
    c.AdminPInhabilitado = bandera(r, kCabAdminPInhabilitado);
    c.Crudo = r;
    c.Crudo.replace(kCabLibre, kLargoRegistro - kCabLibre,
                    QByteArray(kLargoRegistro - kCabLibre, ' '));
    return c;
}

Usuario Lector::usuario(QByteArray &r)
{
    Usuario u;
    u.Nombre = leoFijo(r, kNombre, kLargoNombre).toUpper();
    u.NombreCompleto = leoVariable(r, kNombreCompleto);
    u.Email = leoVariable(r, kEmail);
    u.Perfil = leoFijo(r, kPerfil, kLargoNombre).toUpper();
    u.FechaCreacion = dia(r, kCreacion);
    u.Nivel = CodePage::desdeWindows1252(r.mid(kNivel, 1));
    u.Clave = clave(r, kClave, u.Nombre, 0);
    u.FechaClave = dia(r, kFechaClave);
    for (int i = 0; i < kHistorial; ++i) {
        u.Historial[i] = clave(r, kHistorialClaves + 8 * i, u.Nombre, i + 1);
        u.FechasHistorial[i] = dia(r, kHistorialFechas + 8 * i);
    }
    u.DebeCambiar = bandera(r, kDebeCambiar);
    u.NoPuedeCambiar = bandera(r, kNoPuedeCambiar);
    u.NuncaVence = bandera(r, kNuncaVence);
    u.Inhabilitado = bandera(r, kInhabilitado);
    u.Motivo = entero(r, kMotivo);
    if (u.Motivo < 0 || u.Motivo > 2)
        m_danado = true;
    u.Derechos = r.mid(kDerechos, kLargoDerechos);
    QByteArray vendedor = r.mid(kVendedor, kLargoVendedor);
    // Both values stand for "no seller" in files of earlier versions.
    if (vendedor == "AAA" || vendedor == QByteArray(kLargoVendedor, '\x80'))
        vendedor = QByteArray(kLargoVendedor, ' ');
    u.Vendedor = CodePage::desdeWindows1252(codifico(0, vendedor, kLargoVendedor)).trimmed();
    u.VencimientoCuenta = dia(r, kVencimiento);
    u.ExportaGrillas = leoSN(r, kExportaGrillas);
    u.ListadosPantalla = leoSN(r, kListadosPantalla);
    u.ListadosImpresora = leoSN(r, kListadosImpresora);
    u.ExportaListados = leoSN(r, kExportaListados);
    return u;
}

// The pair as read, taken whole: the bytes of the users file, its companion, the header and
// the users.
struct Par
{
    QByteArray datos;
    Claves claves;
    Cabecera cabecera;
    QList<Usuario> usuarios;
};

// Reads every used record through the reader; the records it converts are put back in the
// bytes.
void recorro(Par &par, Lector &lector)
{
    const int registros = static_cast<int>(par.datos.size() / kLargoRegistro);
    par.usuarios.clear();
    for (int n = 1; n <= std::min(registros, kMaximoUsuarios + 1); ++n) {
        QByteArray r = par.datos.mid((n - 1) * kLargoRegistro, kLargoRegistro);
        if (n == 1) {
            par.cabecera = lector.cabecera(r);
        } else if (!r.left(kLargoNombre).trimmed().isEmpty()) {
            Usuario u = lector.usuario(r);
            u.Registro = n;
            par.usuarios.append(u);
        } else {
            continue;
        }
        par.datos.replace((n - 1) * kLargoRegistro, kLargoRegistro, r);
    }
}

// Writes the companion and then the users file, each beside itself and then in its place.
// The companion goes first: a pair cut between the two then holds every verifier the users
// file asks for.
bool escriboPar(const QString &carpeta, const QByteArray &datos, const Claves &claves,
                const QString &titulo)
{
    if (ArchivoCompartido::Reemplazo(RutaClaves(carpeta), contenidoClaves(claves)) &&
        ArchivoCompartido::Reemplazo(Ruta(carpeta), datos))
        return true;
    avisoNoGrabado(Ruta(carpeta), titulo);
    return false;
}

// The backup copies of the pair, "Tmo7Pas" + yyyymmddhhnn + ".dat" (and ".clv"); true when
// every file there is was copied.
bool copioPar(const QString &carpeta)
{
    const QString copia = carpeta + QStringLiteral("Tmo7Pas") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm"));
    const bool datos = ArchivoCompartido::Copio(Ruta(carpeta), copia + QStringLiteral(".dat"));
    QFile::remove(copia + kExtensionClaves);
    return datos && (!QFile::exists(RutaClaves(carpeta)) ||
                     ArchivoCompartido::Copio(RutaClaves(carpeta), copia + kExtensionClaves));
}

// Reads the pair under the lock the caller holds. A file of plain passwords is converted
// whole, after a backup copy; a damaged pair is reported and nothing is written.
std::optional<Par> leoPar(const QString &carpeta, const QString &titulo)
{
    const QString ruta = Ruta(carpeta);
    QFile f(ruta);
    if (!f.exists() && f.open(QIODevice::WriteOnly))
        f.close();
    const std::optional<Claves> claves = leoClaves(RutaClaves(carpeta));
    if (!f.open(QIODevice::ReadOnly) || f.size() % kLargoRegistro != 0 ||
        f.size() > kRegistrosMaximos * kLargoRegistro || !claves) {
        avisoDanado(ruta, titulo);
        return std::nullopt;
    }
    Par par;
    par.datos = f.readAll();
    par.claves = *claves;
    f.close();
    Lector lector(par.claves, false);
    recorro(par, lector);
    if (!lector.Sano()) {
        avisoDanado(ruta, titulo);
        return std::nullopt;
    }
    if (!lector.HayPlanas())
        return par;
    if (!copioPar(carpeta)) {
        avisoNoGrabado(ruta, titulo);
        return std::nullopt;
    }
    Lector conversor(par.claves, true);
    recorro(par, conversor);
    if (conversor.FalloAlConvertir()) {
        avisoNoGrabado(ruta, titulo);
        return std::nullopt;
    }
    par.claves = conversor.Convertidas();
    if (!escriboPar(carpeta, par.datos, par.claves, titulo))
        return std::nullopt;
    return par;
}

// The users file locked against the other workstations and its pair read whole, `hago` working
// on the pair while the lock is held: false when the lock or the read fails (told), else what
// `hago` answers.
bool conParBloqueado(const QString &carpeta, const QString &titulo,
                     const std::function<bool(Par &)> &hago)
{
    const ArchivoCompartido::Cerrojo cerrojo(Ruta(carpeta), titulo);
    if (!cerrojo.Tomado())
        return false;
    std::optional<Par> par = leoPar(carpeta, titulo);
    return par && hago(*par);
}

double serial(const QDate &dia)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(dia));
}

} // namespace

QString Ruta(const QString &carpeta)
{
    return carpeta + ConstantesInicio::ArchivoUsuarios;
}

QString RutaClaves(const QString &carpeta)
{
    QString ruta = Ruta(carpeta);
    ruta.chop(4);
    return ruta + kExtensionClaves;
}

QString ClaveFaltante()
{
    return QStringLiteral("falta");
}

bool FaltaClave(const QString &guardada)
{
    return guardada == ClaveFaltante();
}

bool Leo(const QString &carpeta, Cabecera &cabecera, QList<Usuario> &usuarios,
         const QString &titulo)
{
    return conParBloqueado(carpeta, titulo, [&](Par &par) {
        cabecera = par.cabecera;
        usuarios = par.usuarios;
        return true;
    });
}

QHash<int, NombresGuardados> LeoNombresGuardados(const QString &carpeta)
{
    QHash<int, NombresGuardados> guardados;
    QFile f(Ruta(carpeta));
    if (!f.open(QIODevice::ReadOnly))
        return guardados;
    const QByteArray datos = f.read(qint64(kMaximoUsuarios + 1) * kLargoRegistro);
    const qsizetype registros = datos.size() / kLargoRegistro;
    for (qsizetype n = 2; n <= registros; ++n) {
        const QByteArray r = datos.mid((n - 1) * kLargoRegistro, kLargoRegistro);
        guardados.insert(int(n), {r.mid(kNombre, kLargoNombre), r.mid(kPerfil, kLargoNombre)});
    }
    return guardados;
}

bool GraboUsuario(const QString &carpeta, const Usuario &usuario, const QString &titulo)
{
    return conParBloqueado(carpeta, titulo, [&](Par &par) {
        const qsizetype inicio = qsizetype(usuario.Registro - 1) * kLargoRegistro;
        if (usuario.Registro < 2 || inicio + kLargoRegistro > par.datos.size()) {
            avisoDanado(Ruta(carpeta), titulo);
            return false;
        }
        // The verifiers of whoever held the record before go with the record.
        const auto anterior =
            std::find_if(par.usuarios.cbegin(), par.usuarios.cend(),
                         [&](const Usuario &u) { return u.Registro == usuario.Registro; });
        for (int ranura = 0; ranura <= kHistorial; ++ranura) {
            par.claves.remove(llave(duenio(usuario.Nombre), ranura));
            if (anterior != par.usuarios.cend())
                par.claves.remove(llave(anterior->Nombre, ranura));
        }
        par.datos.replace(inicio, kLargoRegistro, registroUsuario(usuario, par.claves));
        return escriboPar(carpeta, par.datos, par.claves, titulo);
    });
}

bool ActualizoUsuario(const QString &carpeta, int registro, const QString &nombre,
                      const std::function<void(Usuario &)> &cambio, const QString &titulo)
{
    return conParBloqueado(carpeta, titulo, [&](Par &par) {
        const auto it =
            std::find_if(par.usuarios.cbegin(), par.usuarios.cend(), [&](const Usuario &u) {
                return u.Registro == registro && u.Nombre == nombre;
            });
        if (it == par.usuarios.cend()) {
            Dialogos::MsgBox(QStringLiteral("El Usuario ") + nombre +
                                 QStringLiteral(" ya no está en el archivo de usuarios ") +
                                 Ruta(carpeta) + QStringLiteral("; no se ha modificado."),
                             Dialogos::Icono::Critico, titulo);
            return false;
        }
        Usuario usuario = *it;
        cambio(usuario);
        return GraboUsuario(carpeta, usuario, titulo);
    });
}

bool ActualizoCabecera(const QString &carpeta, const std::function<void(Cabecera &)> &cambio,
                       const QString &titulo)
{
    return conParBloqueado(carpeta, titulo, [&](Par &par) {
        if (par.datos.size() < kLargoRegistro) {
            avisoDanado(Ruta(carpeta), titulo);
            return false;
        }
        Cabecera cabecera = par.cabecera;
        cambio(cabecera);
        par.claves.remove(llave(kAdmin, 0));
        par.claves.remove(llave(kAdminP, 0));
        // Only the fields of the rules and the passwords: the reserved area stays as it is.
        par.datos.replace(0, kCabLibre, registroCabecera(cabecera, par.claves).left(kCabLibre));
        return escriboPar(carpeta, par.datos, par.claves, titulo);
    });
}

bool GraboArchivo(const QString &carpeta, const Cabecera &cabecera, const QList<Usuario> &usuarios,
                  const QString &titulo)
{
    const QString ruta = Ruta(carpeta);
    const ArchivoCompartido::Cerrojo cerrojo(ruta, titulo);
    if (!cerrojo.Tomado())
        return false;
    HagoCopia(carpeta);
    const qint64 registros = QFile(ruta).size() / kLargoRegistro;
    Claves claves;
    QByteArray datos = registroCabecera(cabecera, claves);
    for (const Usuario &u : usuarios)
        datos += registroUsuario(u, claves);
    const QByteArray blanco = registroEnBlanco();
    for (qint64 n = usuarios.size() + 1; n < registros; ++n)
        datos += blanco;
    return escriboPar(carpeta, datos, claves, titulo);
}

Contenido LeoContenido(const QString &carpeta)
{
    Contenido contenido;
    QFile datos(Ruta(carpeta));
    if (datos.open(QIODevice::ReadOnly))
        contenido.datos = datos.readAll();
    QFile claves(RutaClaves(carpeta));
    contenido.conClaves = claves.open(QIODevice::ReadOnly);
    if (contenido.conClaves)
        contenido.claves = claves.readAll();
    return contenido;
}

bool RestauroContenido(const QString &carpeta, const Contenido &contenido, const QString &titulo)
{
    const ArchivoCompartido::Cerrojo cerrojo(Ruta(carpeta), titulo);
    if (!cerrojo.Tomado())
        return false;
    const bool claves =
        contenido.conClaves
            ? ArchivoCompartido::Reemplazo(RutaClaves(carpeta), contenido.claves)
            : !QFile::exists(RutaClaves(carpeta)) || QFile::remove(RutaClaves(carpeta));
    if (claves && ArchivoCompartido::Reemplazo(Ruta(carpeta), contenido.datos))
        return true;
    avisoNoGrabado(Ruta(carpeta), titulo);
    return false;
}

void HagoCopia(const QString &carpeta)
{
    copioPar(carpeta);
}

QString NuevaClave(const QString &tecleada, const QString &titulo)
{
    static const QRegularExpression soloDigitos(QStringLiteral("^\\d+$"));
    QString motivo;
    if (!soloDigitos.match(tecleada).hasMatch())
        motivo = QStringLiteral("La contraseña debe estar formada solo por dígitos.");
    else if (RutinasGenerales::ValorDeClave(tecleada) == 0)
        motivo = QStringLiteral("La contraseña no puede ser cero.");
    if (!motivo.isEmpty()) {
        Dialogos::MsgBox(motivo, Dialogos::Icono::Exclamacion, titulo);
        return QString();
    }
    return VerificadorDe(tecleada);
}

QString VerificadorDe(const QString &tecleada)
{
    return ClaveSegura::Verificador(canonica(RutinasGenerales::ValorDeClave(tecleada)));
}

bool CoincideClave(const QString &tecleada, const QString &guardada)
{
    const double valor = RutinasGenerales::ValorDeClave(tecleada);
    if (guardada.isEmpty())
        return valor == 0;
    return ClaveSegura::Coincide(canonica(valor), guardada);
}

QString UsuarioConectado()
{
    return PerfilUsuario.left(kLargoNombre);
}

QString PerfilDelConectado()
{
    return PerfilUsuario.mid(20, kLargoNombre);
}

bool EsClaveMaestra(const QString &tecleada)
{
    const double valor = RutinasGenerales::ValorDeClave(tecleada);
    return valor > 0 && Instalacion::EsClaveMaestra(QString::number(valor, 'g', 15));
}

bool VerificoClave(const QString &carpeta, const QString &usuario, const QString &tecleada)
{
    Cabecera cabecera;
    QList<Usuario> usuarios;
    if (!Leo(carpeta, cabecera, usuarios, ConstantesInicio::TituloPrograma()))
        return false;
    const QString nombre = usuario.trimmed().toUpper();
    if (nombre == kAdmin)
        return CoincideClave(tecleada, cabecera.ClaveAdmin);
    if (nombre == kAdminP)
        return CoincideClave(tecleada, cabecera.ClaveAdminP);
    const auto it = std::find_if(usuarios.cbegin(), usuarios.cend(),
                                 [&](const Usuario &u) { return u.Nombre == nombre; });
    return it != usuarios.cend() && CoincideClave(tecleada, it->Clave);
}

bool CuentaVencida(const Usuario &usuario, const QDate &hoy)
{
    return usuario.VencimientoCuenta != 0 && usuario.VencimientoCuenta < serial(hoy);
}

bool Activo(const Usuario &usuario, const QDate &hoy)
{
    return !usuario.Nombre.isEmpty() && !usuario.Inhabilitado && !CuentaVencida(usuario, hoy);
}

bool ClaveVencida(const Cabecera &cabecera, const Usuario &usuario, const QDate &hoy)
{
    return cabecera.DiasVencimiento != 0 && !usuario.NuncaVence && !usuario.DebeCambiar &&
           usuario.FechaClave + cabecera.DiasVencimiento < serial(hoy);
}

QString ArmoPerfil(const Usuario &u)
{
    return u.Nombre.leftJustified(kLargoNombre, QLatin1Char(' '), true) +
           u.Nivel.leftJustified(1, QLatin1Char(' '), true) + QStringLiteral("00000000") +
           u.Vendedor.leftJustified(kLargoVendedor, QLatin1Char(' '), true) +
           u.Perfil.leftJustified(kLargoNombre, QLatin1Char(' '), true) + u.ExportaGrillas.left(1) +
           u.ListadosPantalla.left(1) + u.ExportaListados.left(1) + u.ListadosImpresora.left(1) +
           u.Email.leftJustified(kLargoTextoLibre, QLatin1Char(' '), true);
}

} // namespace ArchivoUsuarios

namespace RutinasGenerales {

double ValorDeClave(const QString &texto)
{
    static const QRegularExpression numero(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = numero.match(texto);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0;
}

QString CodificoNombreUsuario(int direccion, const QString &texto, int largo)
{
    return QString::fromLatin1(ArchivoUsuarios::codifico(direccion, texto.toLatin1(), largo));
}

} // namespace RutinasGenerales
