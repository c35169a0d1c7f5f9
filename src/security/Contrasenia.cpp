#include "Contrasenia.h"

#include "ArchivoUsuarios.h"
#include "Bloqueos.h"
#include "ConstantesPrograma.h"

#include <QDate>

namespace Contrasenia {

namespace {

constexpr int kLargoVendedor = 3;

bool es(const QString &modo, std::initializer_list<const char *> modos)
{
    for (const char *m : modos)
        if (modo == QLatin1String(m))
            return true;
    return false;
}

Entrada entradaDe(const ArchivoUsuarios::Usuario &u, int indice)
{
    return {indice, u.Nombre, u.Clave, u.Vendedor};
}

// The operation a user must be allowed in the modes that ask one: the lock string of the
// form code, and the 1-based position in it.
struct Operacion
{
    QString Forma;
    int Posicion = 0;
};

bool PideOperacion(const QString &modo)
{
    return es(modo, {"D", "C", "M", "E", "PP", "PU", "INC", "CE"});
}

std::optional<Operacion> OperacionDe(const QString &modo, const QString &auxiliar)
{
    struct Fila
    {
        const char *modo;
        const char *auxiliar;
        const char *forma;
        int posicion;
    };
    // "MA" is the invoicing window, "MO" counter invoicing; "F", "M", "P" and "C" the contexts
    // of the credit check (invoice, counter invoice, order, customer account).
    static constexpr Fila filas[] = {
        {"CE", "F", "FC", 8},    {"CE", "M", "FM", 7},    {"CE", "P", "PE", 24},
        {"CE", "C", "CC", 13},   {"D", "MA", "FC", 32},   {"D", "MO", "FM", 18},
        {"D", "P", "PE", 33},    {"D", "S", "PS", 33},    {"C", "MA", "FC", 33},
        {"C", "MO", "FM", 19},   {"M", "MA", "FC", 34},   {"M", "MO", "FM", 20},
        {"E", "MA", "FC", 35},   {"E", "MO", "FM", 21},   {"PP", "MA", "FC", 36},
        {"PP", "MO", "FM", 22},  {"PU", "MA", "FC", 37},  {"PU", "MO", "FM", 23},
        {"INC", "MA", "FC", 32}, {"INC", "MO", "FM", 25},
    };
    for (const Fila &f : filas)
        if (modo == QLatin1String(f.modo) && auxiliar == QLatin1String(f.auxiliar))
            return Operacion{QString::fromLatin1(f.forma), f.posicion};
    return std::nullopt;
}

bool permitido(const QString &nombre, const Operacion &operacion)
{
    QString usuario = nombre;
    const QString bloqueos =
        RutinasDorsel::LeoOpcionesUsuario(usuario, operacion.Forma, PerfilUsuario);
    return bloqueos.mid(operacion.Posicion - 1, 1) != QLatin1String("S");
}

} // namespace

Presentacion PresentacionDe(const QString &modo)
{
    Presentacion p{QStringLiteral("Contraseña"),
                   QStringLiteral("Ingrese la Contraseña para el Usuario")};
    if (es(modo, {"A", "I", "S"})) {
        p.UsuarioFijo = true;
    } else if (modo == QLatin1String("V")) {
        p.Leyenda = QStringLiteral("Seleccione el Usuario e Ingrese la Contraseña");
    } else if (modo == QLatin1String("UD")) {
        p.Titulo = QStringLiteral("Desde Usuario");
        p.Leyenda = QStringLiteral("Seleccione el Usuario Desde");
        p.PideClave = false;
    } else if (modo == QLatin1String("UH")) {
        p.Titulo = QStringLiteral("Hasta Usuario");
        p.Leyenda = QStringLiteral("Seleccione el Usuario Hasta");
        p.PideClave = false;
    }
    return p;
}

QList<Entrada> CargaUsuarios(const QString &modo, const QString &auxiliar, const QString &carpeta)
{
    QList<Entrada> entradas;
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    if (!ArchivoUsuarios::Leo(carpeta, cabecera, usuarios, ConstantesInicio::TituloPrograma()))
        return entradas;
    const QDate hoy = QDate::currentDate();

    if (es(modo, {"A", "I"})) {
        entradas.append({0, QStringLiteral("ADMIN"), cabecera.ClaveAdmin, QString()});
    } else if (modo == QLatin1String("S")) {
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios)) {
            if (u.Nombre == QLatin1String("SUPER") && !u.Inhabilitado) {
                entradas.append(entradaDe(u, 0));
                break;
            }
        }
    } else if (es(modo, {"UD", "UH"})) {
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios))
            if (ArchivoUsuarios::Activo(u, hoy))
                entradas.append(entradaDe(u, u.Registro - 1));
    } else if (PideOperacion(modo)) {
        const std::optional<Operacion> operacion = OperacionDe(modo, auxiliar);
        if (!operacion)
            return entradas;
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios))
            if (ArchivoUsuarios::Activo(u, hoy) && permitido(u.Nombre, *operacion))
                entradas.append(entradaDe(u, int(entradas.size()) + 1));
    } else {
        // "V" and any other mode: the users who always invoice with one seller.
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios))
            if (ArchivoUsuarios::Activo(u, hoy) && !u.Vendedor.isEmpty())
                entradas.append(entradaDe(u, u.Registro - 1));
    }
    return entradas;
}

QString ItemDeCombo(const Entrada &entrada)
{
    return entrada.Nombre.leftJustified(ArchivoUsuarios::kLargoNombre, QLatin1Char(' '), true) +
           QLatin1Char(';') + QString::number(entrada.Indice);
}

Resultado Acepto(const Entrada &entrada, bool pideClave, const QString &tecleada)
{
    if (!pideClave)
        return Resultado::Aceptado;
    const QString clave = tecleada.trimmed();
    if (clave.isEmpty())
        return Resultado::ClaveEnBlanco;
    if (ArchivoUsuarios::CoincideClave(clave, entrada.Clave) ||
        ArchivoUsuarios::EsClaveMaestra(clave))
        return Resultado::Aceptado;
    return Resultado::ClaveIncorrecta;
}

QString MensajeDe(Resultado resultado)
{
    switch (resultado) {
    case Resultado::ClaveEnBlanco:
        return QStringLiteral("La Contraseña no puede estar en blanco.");
    case Resultado::ClaveIncorrecta:
        return QStringLiteral("Contraseña incorrecta");
    case Resultado::Aceptado:
        break;
    }
    return QString();
}

std::optional<QString> RespuestaDe(const QString &modo, const Entrada &entrada)
{
    if (modo == QLatin1String("V"))
        return entrada.Vendedor.leftJustified(kLargoVendedor, QLatin1Char(' '), true);
    if (es(modo, {"UD", "UH", "D", "PP", "PU", "CE"}))
        return entrada.Nombre;
    return std::nullopt;
}

} // namespace Contrasenia
