#include "ArchivoUsuarios.h"

#include "ClaveSegura.h"
#include "CodePage.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "Instalacion.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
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
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QString &linea : CodePage::lineasDesdeWindows(f.readAll())) {
        if (linea.isEmpty())
            continue;
        const QStringList partes = linea.split(QLatin1Char('\t'));
        bool ok = false;
        const int ranura = partes.size() == 3 ? partes[1].toInt(&ok) : -1;
        if (!ok || ranura < 0 || ranura > kHistorial || !ClaveSegura::EsVerificador(partes[2]))
            return std::nullopt;
        claves.insert(llave(partes[0], ranura), partes[2]);
    }
    return claves;
}

bool escriboClaves(const QString &ruta, const Claves &claves)
{
    QStringList lineas;
    for (auto it = claves.cbegin(); it != claves.cend(); ++it)
        lineas << it.key() + QLatin1Char('\t') + it.value();
    lineas.sort();
    const QByteArray contenido = CodePage::lineasWindows(lineas);
    QSaveFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size() && f.commit();
}

// The password of one 8-byte field: its verifier, "" for none, or nothing when the field
// cannot be a password. A plain value of an earlier version is turned into a verifier and its
// field into the marker.
std::optional<QString> leoClave(QByteArray &r, int pos, const QString &duenio, int ranura,
                                const Claves &claves, bool &convertida)
{
    const QByteArray campo = r.mid(pos, kLargoCampoClave);
    if (campo == kSinClave)
        return QString();
    if (campo == kMarcaVerificador) {
        const auto it = claves.constFind(llave(duenio, ranura));
        return it == claves.cend() ? std::nullopt : std::optional<QString>(*it);
    }
    const double plano = fecha(r, pos);
    if (!std::isfinite(plano))
        return std::nullopt;
    convertida = true;
    if (plano == 0) {
        r.replace(pos, kLargoCampoClave, kSinClave);
        return QString();
    }
    const QString verificador = ClaveSegura::Verificador(canonica(plano));
    if (verificador.isEmpty())
        return std::nullopt;
    r.replace(pos, kLargoCampoClave, kMarcaVerificador);
    return verificador;
}

void pongoClave(QByteArray &r, int pos, const QString &duenio, int ranura, const QString &clave,
                Claves &claves)
{
    r.replace(pos, kLargoCampoClave, clave.isEmpty() ? kSinClave : kMarcaVerificador);
    if (!clave.isEmpty())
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
    pongoClave(r, kClave, u.Nombre, 0, u.Clave, claves);
    pongoFecha(r, kFechaClave, u.FechaClave);
    for (int i = 0; i < kHistorial; ++i) {
        pongoClave(r, kHistorialClaves + 8 * i, u.Nombre, i + 1, u.Historial[i], claves);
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

std::optional<Cabecera> leoCabecera(QByteArray &r, const Claves &claves, bool &convertida)
{
    Cabecera c;
    const std::optional<QString> admin = leoClave(r, kCabClaveAdmin, kAdmin, 0, claves, convertida);
    const std::optional<QString> adminP =
        leoClave(r, kCabClaveAdminP, kAdminP, 0, claves, convertida);
    if (!admin || !adminP)
        return std::nullopt;
    c.ClaveAdmin = *admin;
    c.ClaveAdminP = *adminP;
    c.FechaClaveAdmin = fecha(r, kCabFechaAdmin);
    c.LargoMinimo = entero(r, kCabLargoMinimo);
    c.DiasVencimiento = entero(r, kCabDiasVencimiento);
    c.ClavesNoRepetibles = entero(r, kCabNoRepetibles);
    c.IntentosPermitidos = entero(r, kCabIntentos);
    c.SistemaBloqueado = entero(r, kCabBloqueado) != 0;
    c.FechaClaveAdminP = fecha(r, kCabFechaAdminP);
    c.AdminPInhabilitado = entero(r, kCabAdminPInhabilitado) != 0;
    c.Crudo = r;
    c.Crudo.replace(kCabLibre, kLargoRegistro - kCabLibre,
                    QByteArray(kLargoRegistro - kCabLibre, ' '));
    return c;
}

std::optional<Usuario> leoUsuario(QByteArray &r, const Claves &claves, bool &convertida)
{
    Usuario u;
    u.Nombre = leoFijo(r, kNombre, kLargoNombre).toUpper();
    u.NombreCompleto = leoVariable(r, kNombreCompleto);
    u.Email = leoVariable(r, kEmail);
    u.Perfil = leoFijo(r, kPerfil, kLargoNombre).toUpper();
    u.FechaCreacion = fecha(r, kCreacion);
    u.Nivel = CodePage::desdeWindows1252(r.mid(kNivel, 1));
    const std::optional<QString> clave = leoClave(r, kClave, u.Nombre, 0, claves, convertida);
    if (!clave)
        return std::nullopt;
    u.Clave = *clave;
    u.FechaClave = fecha(r, kFechaClave);
    for (int i = 0; i < kHistorial; ++i) {
        const std::optional<QString> anterior =
            leoClave(r, kHistorialClaves + 8 * i, u.Nombre, i + 1, claves, convertida);
        if (!anterior)
            return std::nullopt;
        u.Historial[i] = *anterior;
        u.FechasHistorial[i] = fecha(r, kHistorialFechas + 8 * i);
    }
    u.DebeCambiar = entero(r, kDebeCambiar) != 0;
    u.NoPuedeCambiar = entero(r, kNoPuedeCambiar) != 0;
    u.NuncaVence = entero(r, kNuncaVence) != 0;
    u.Inhabilitado = entero(r, kInhabilitado) != 0;
    u.Motivo = entero(r, kMotivo);
    u.Derechos = r.mid(kDerechos, kLargoDerechos);
    QByteArray vendedor = r.mid(kVendedor, kLargoVendedor);
    // Both values stand for "no seller" in files of earlier versions.
    if (vendedor == "AAA" || vendedor == QByteArray(kLargoVendedor, '\x80'))
        vendedor = QByteArray(kLargoVendedor, ' ');
    u.Vendedor = CodePage::desdeWindows1252(codifico(0, vendedor, kLargoVendedor)).trimmed();
    u.VencimientoCuenta = fecha(r, kVencimiento);
    u.ExportaGrillas = leoSN(r, kExportaGrillas);
    u.ListadosPantalla = leoSN(r, kListadosPantalla);
    u.ListadosImpresora = leoSN(r, kListadosImpresora);
    u.ExportaListados = leoSN(r, kExportaListados);
    return u;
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

bool Leo(const QString &carpeta, Cabecera &cabecera, QList<Usuario> &usuarios,
         const QString &titulo)
{
    const QString ruta = Ruta(carpeta);
    QFile f(ruta);
    if (!f.exists() && f.open(QIODevice::WriteOnly))
        f.close();
    if (!f.open(QIODevice::ReadOnly)) {
        avisoDanado(ruta, titulo);
        return false;
    }
    QByteArray datos = f.readAll();
    f.close();
    const std::optional<Claves> claves = leoClaves(RutaClaves(carpeta));
    if (datos.size() % kLargoRegistro != 0 || !claves) {
        avisoDanado(ruta, titulo);
        return false;
    }
    const int registros = static_cast<int>(datos.size() / kLargoRegistro);
    bool convertida = false;
    Cabecera leida;
    QList<Usuario> lista;
    for (int n = 1; n <= std::min(registros, kMaximoUsuarios + 1); ++n) {
        QByteArray r = datos.mid((n - 1) * kLargoRegistro, kLargoRegistro);
        if (n > 1 && r.left(kLargoNombre).trimmed().isEmpty())
            continue;
        if (n == 1) {
            const std::optional<Cabecera> c = leoCabecera(r, *claves, convertida);
            if (!c) {
                avisoDanado(ruta, titulo);
                return false;
            }
            leida = *c;
        } else {
            std::optional<Usuario> u = leoUsuario(r, *claves, convertida);
            if (!u) {
                avisoDanado(ruta, titulo);
                return false;
            }
            u->Registro = n;
            lista.append(*u);
        }
        datos.replace((n - 1) * kLargoRegistro, kLargoRegistro, r);
    }
    if (convertida) {
        // The verifiers are in place before any marker points at them.
        Claves nuevas;
        registroCabecera(leida, nuevas);
        for (const Usuario &u : std::as_const(lista))
            registroUsuario(u, nuevas);
        QSaveFile destino(ruta);
        if (!escriboClaves(RutaClaves(carpeta), nuevas) || !destino.open(QIODevice::WriteOnly) ||
            destino.write(datos) != datos.size() || !destino.commit()) {
            avisoNoGrabado(ruta, titulo);
            return false;
        }
    }
    cabecera = leida;
    usuarios = lista;
    return true;
}

QHash<int, NombresGuardados> LeoNombresGuardados(const QString &carpeta)
{
    QHash<int, NombresGuardados> guardados;
    QFile f(Ruta(carpeta));
    if (!f.open(QIODevice::ReadOnly))
        return guardados;
    const QByteArray datos = f.readAll();
    const qsizetype registros = datos.size() / kLargoRegistro;
    for (qsizetype n = 2; n <= registros; ++n) {
        const QByteArray r = datos.mid((n - 1) * kLargoRegistro, kLargoRegistro);
        guardados.insert(int(n), {r.mid(kNombre, kLargoNombre), r.mid(kPerfil, kLargoNombre)});
    }
    return guardados;
}

bool GraboUsuario(const QString &carpeta, const Usuario &usuario, const QString &titulo)
{
    const QString ruta = Ruta(carpeta);
    std::optional<Claves> claves = leoClaves(RutaClaves(carpeta));
    if (!claves || usuario.Registro < 2) {
        avisoDanado(ruta, titulo);
        return false;
    }
    for (int ranura = 0; ranura <= kHistorial; ++ranura)
        claves->remove(llave(usuario.Nombre, ranura));
    const QByteArray r = registroUsuario(usuario, *claves);
    QFile f(ruta);
    if (!escriboClaves(RutaClaves(carpeta), *claves) || !f.open(QIODevice::ReadWrite) ||
        !f.seek(qint64(usuario.Registro - 1) * kLargoRegistro) || f.write(r) != r.size()) {
        avisoNoGrabado(ruta, titulo);
        return false;
    }
    return true;
}

bool GraboCabecera(const QString &carpeta, const Cabecera &cabecera, const QString &titulo)
{
    const QString ruta = Ruta(carpeta);
    std::optional<Claves> claves = leoClaves(RutaClaves(carpeta));
    if (!claves || QFile(ruta).size() < kLargoRegistro) {
        avisoDanado(ruta, titulo);
        return false;
    }
    claves->remove(llave(kAdmin, 0));
    claves->remove(llave(kAdminP, 0));
    const QByteArray r = registroCabecera(cabecera, *claves).left(kCabLibre);
    QFile f(ruta);
    if (!escriboClaves(RutaClaves(carpeta), *claves) || !f.open(QIODevice::ReadWrite) ||
        f.write(r) != r.size()) {
        avisoNoGrabado(ruta, titulo);
        return false;
    }
    return true;
}

bool GraboArchivo(const QString &carpeta, const Cabecera &cabecera, const QList<Usuario> &usuarios,
                  const QString &titulo)
{
    HagoCopia(carpeta);
    const QString ruta = Ruta(carpeta);
    const qint64 registros = QFile(ruta).size() / kLargoRegistro;
    Claves claves;
    QByteArray datos = registroCabecera(cabecera, claves);
    for (const Usuario &u : usuarios)
        datos += registroUsuario(u, claves);
    const QByteArray blanco = registroEnBlanco();
    for (qint64 n = usuarios.size() + 1; n < registros; ++n)
        datos += blanco;
    QSaveFile f(ruta);
    if (!escriboClaves(RutaClaves(carpeta), claves) || !f.open(QIODevice::WriteOnly) ||
        f.write(datos) != datos.size() || !f.commit()) {
        avisoNoGrabado(ruta, titulo);
        return false;
    }
    return true;
}

void HagoCopia(const QString &carpeta)
{
    const QString copia = carpeta + QStringLiteral("Tmo7Pas") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm"));
    const QString datos = copia + QStringLiteral(".dat");
    const QString claves = copia + kExtensionClaves;
    QFile::remove(datos);
    QFile::remove(claves);
    QFile::copy(Ruta(carpeta), datos);
    QFile::copy(RutaClaves(carpeta), claves);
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

void CargoComboUsuarios(QComboBox *combo, bool incluyoSuper, bool incluyoInhabilitados,
                        bool incluyoVencidos, bool agregoTodos)
{
    combo->clear();
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    if (ArchivoUsuarios::Leo(DirectorioEmpresaActual, cabecera, usuarios,
                             ConstantesInicio::TituloPrograma())) {
        const QDate hoy = QDate::currentDate();
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios)) {
            if ((u.Inhabilitado && !incluyoInhabilitados) ||
                (ArchivoUsuarios::CuentaVencida(u, hoy) && !incluyoVencidos) ||
                (u.Nombre == QLatin1String("SUPER") && !incluyoSuper))
                continue;
            combo->addItem(u.Nombre);
        }
    }
    if (agregoTodos) {
        combo->addItem(QStringLiteral("Todos"));
        combo->setCurrentIndex(combo->count() - 1);
    } else if (combo->currentIndex() < 0 && combo->count() > 0) {
        combo->setCurrentIndex(0);
    }
}

} // namespace RutinasGenerales
