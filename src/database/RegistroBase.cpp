#include "RegistroBase.h"

#include "Dialecto.h"
#include "Dialogos.h"
#include "FormatoFecha.h"
#include "GrabacionRegistro.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A text without the blanks around it, and nothing else: what SQL's TRIM leaves of it (the
// read trims line ends and tabs too).
QString sinBlancosAlrededor(const QString &texto)
{
    qsizetype desde = 0;
    while (desde < texto.size() && texto[desde] == QLatin1Char(' '))
        ++desde;
    return Dialecto::SinBlancosFinales(texto.mid(desde));
}

QDateTime fechaHoraDe(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return {}; // no stamp: what every pattern below would find in it
    // "yyyy-MM-dd HH:mm:ss" (or with a "T"), as every engine gives a stamp back, read digit
    // by digit: Qt's parser reads the pattern again for every value.
    if (t.size() >= 19) {
        const auto numero = [&t](qsizetype desde, qsizetype cifras) {
            int n = 0;
            for (qsizetype i = desde; i < desde + cifras; ++i) {
                const char16_t c = t.at(i).unicode();
                if (c < u'0' || c > u'9')
                    return -1;
                n = n * 10 + (c - u'0');
            }
            return n;
        };
        const auto es = [&t](qsizetype i, char c) { return t.at(i) == QLatin1Char(c); };
        if (es(4, '-') && es(7, '-') && (es(10, ' ') || es(10, 'T')) && es(13, ':') &&
            es(16, ':')) {
            const QDate d(numero(0, 4), numero(5, 2), numero(8, 2));
            const QTime h(numero(11, 2), numero(14, 2), numero(17, 2));
            if (d.isValid() && h.isValid() && numero(0, 4) > 0)
                return QDateTime(d, h);
        }
    }
    QDateTime dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

// A date column's value: anything that is no date (0, empty, null) is the empty date. A text
// is read by its date alone, never through a local date-time, whose time-zone work would cost
// more than the rest of a row's read.
QDate soloFecha(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().trimmed().left(10), Qt::ISODate);
}

// A single-precision value as the double-precision column keeps it: the shortest decimal that
// reads back as the same single (5.55, not 5.55000019 widened), so that what the user typed is
// what the database holds, and what another program wrote as 5.55 compares equal to it.
double deSimple(float f)
{
    std::array<char, 32> texto{};
    const auto fin = std::to_chars(texto.data(), texto.data() + texto.size(), f).ptr;
    double d = 0;
    std::from_chars(texto.data(), fin, d);
    return d;
}

// The description a record is built on: a record without one would have no columns to hold,
// and every use of them would read through nothing.
const RegistroBase::Descripcion &
descripcionDada(const std::shared_ptr<const RegistroBase::Descripcion> &descripcion,
                const QString &tabla)
{
    if (!descripcion)
        throw std::invalid_argument("registro de " + tabla.toStdString() +
                                    " sin descripción de sus columnas");
    return *descripcion;
}

QVariant convertidoA(RegistroBase::Tipo tipo, const QVariant &v)
{
    switch (tipo) {
    case RegistroBase::Tipo::Texto:
        return v.toString();
    case RegistroBase::Tipo::Doble:
        return v.toDouble();
    case RegistroBase::Tipo::Simple:
        return v.toFloat();
    case RegistroBase::Tipo::Fecha:
        return soloFecha(v);
    case RegistroBase::Tipo::FechaHora:
        return fechaHoraDe(v);
    case RegistroBase::Tipo::Entero:
        return v.toInt();
    }
    return {};
}

QVariant porDefectoDe(const RegistroBase::Columna &c)
{
    if (c.porDefecto.isValid())
        return convertidoA(c.tipo, c.porDefecto);
    switch (c.tipo) {
    case RegistroBase::Tipo::Texto:
        return QString();
    case RegistroBase::Tipo::Doble:
        return 0.0;
    case RegistroBase::Tipo::Simple:
        return 0.0f;
    case RegistroBase::Tipo::Fecha:
        return QDate();
    case RegistroBase::Tipo::FechaHora:
        return QDateTime();
    case RegistroBase::Tipo::Entero:
        return 0;
    }
    return {};
}

} // namespace

// An insert of a class's records as one database takes it: its text, its columns in order with
// how each is bound, and the change stamps the record holds that a new row has none of, though
// the insert may not name them.
struct RegistroBase::Insercion
{
    enum class Papel { Valor, Alta, Usuario, Cambio };
    // What the text is made of besides the columns themselves: the table, the order of the
    // insert, the stamps, and the installation and way of keeping sizes that tell which
    // columns this database has.
    QString tabla;
    std::vector<int> orden;
    std::optional<Sellos> sellos;
    QString instalacion;
    bool talles = false;

    QString sentencia;
    std::vector<std::pair<int, Papel>> columnas;
    std::vector<int> sellosDeCambio;
};

struct RegistroBase::Descripcion::Inserciones
{
    // Records of a class are written from more than one thread (another workstation's
    // connection in a test, a service's), each through its own connection.
    std::mutex cerrojo;
    std::vector<std::unique_ptr<const Insercion>> hechas;
};

RegistroBase::Descripcion::Descripcion(std::vector<Columna> columnas_)
    : columnas(std::move(columnas_)), inserciones(std::make_unique<Inserciones>())
{
    porDefecto.reserve(columnas.size());
    for (const Columna &c : columnas)
        porDefecto.push_back(porDefectoDe(c));
    porNombre.reserve(static_cast<qsizetype>(columnas.size()));
    porNombreEnMayusculas.reserve(static_cast<qsizetype>(columnas.size()));
    // From the last column back, so that the first of a name is the one kept.
    for (std::size_t i = columnas.size(); i-- > 0;) {
        porNombre.insert(columnas[i].nombre, static_cast<int>(i));
        porNombreEnMayusculas.insert(columnas[i].nombre.toUpper(), static_cast<int>(i));
    }
    for (std::size_t i = 0; i < columnas.size(); ++i)
        if (columnas[i].clave) {
            if (!claves.empty())
                condicionDeClave += QStringLiteral(" AND ");
            condicionDeClave += columnas[i].nombre + QStringLiteral(" = ?");
            claves.push_back(static_cast<int>(i));
        }
}

RegistroBase::Descripcion::~Descripcion() = default;

RegistroBase::RegistroBase(QString tabla, QString entidad, std::vector<Columna> columnas,
                           std::optional<Sellos> sellos)
    : RegistroBase(std::move(tabla), std::move(entidad),
                   std::make_shared<const Descripcion>(std::move(columnas)), std::move(sellos))
{
}

RegistroBase::RegistroBase(QString tabla, QString entidad,
                           std::shared_ptr<const Descripcion> descripcion,
                           std::optional<Sellos> sellos)
    : m_tabla(std::move(tabla)), m_entidad(std::move(entidad)),
      m_descripcion(std::move(descripcion)),
      m_columnas(descripcionDada(m_descripcion, m_tabla).columnas), m_sellos(std::move(sellos)),
      m_ordenInsercion(m_columnas.size()), m_valores(m_descripcion->porDefecto),
      m_tocadas(m_columnas.size(), false)
{
    // A new record's snapshot and database values are its defaults, as its current values:
    // nothing is touched, so nothing is copied.
    std::iota(m_ordenInsercion.begin(), m_ordenInsercion.end(), 0);
    m_ordenDeTabla = m_ordenInsercion;
}

void RegistroBase::setOrdenDeInsercion(const QStringList &nombres)
{
    m_ordenInsercion.clear();
    m_ordenInsercion.reserve(static_cast<std::size_t>(nombres.size()));
    for (const QString &nombre : nombres)
        m_ordenInsercion.push_back(indiceDe(nombre));
}

void RegistroBase::setOrdenDeInsercion(const std::vector<int> &columnas)
{
    m_ordenInsercion = columnas;
}

void RegistroBase::setOrdenDeTabla(const QStringList &nombres)
{
    setOrdenDeInsercion(nombres);
    m_ordenDeTabla = m_ordenInsercion;
}

void RegistroBase::setOrdenDeTabla(const std::vector<int> &columnas)
{
    m_ordenInsercion = columnas;
    m_ordenDeTabla = columnas;
}

RegistroBase::~RegistroBase() = default;

QVariant RegistroBase::convertido(int columna, const QVariant &v) const
{
    return convertidoA(m_columnas[static_cast<std::size_t>(columna)].tipo, v);
}

void RegistroBase::toco(std::size_t i)
{
    if (m_tocadas[i])
        return;
    m_comoAlHacerse = false;
    if (m_leidos.empty()) {
        m_leidos.resize(m_columnas.size());
        m_enBase.resize(m_columnas.size());
    }
    m_leidos[i] = m_valores[i];
    m_enBase[i] = m_valores[i];
    m_tocadas[i] = true;
}

const QVariant &RegistroBase::leido(std::size_t i) const
{
    return m_tocadas[i] ? m_leidos[i] : m_valores[i];
}

const QVariant &RegistroBase::enBase(std::size_t i) const
{
    return m_tocadas[i] ? m_enBase[i] : m_valores[i];
}

const QVariant &RegistroBase::deFila(Fila fila, std::size_t i) const
{
    return fila == Fila::EnBase ? enBase(i) : m_valores[i];
}

void RegistroBase::asigno(int columna, const QVariant &v)
{
    const auto i = static_cast<std::size_t>(columna);
    toco(i);
    m_valores[i] = convertido(columna, v);
}

void RegistroBase::Limpiar()
{
    if (m_comoAlHacerse)
        return;
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        toco(i);
        m_valores[i] = m_descripcion->porDefecto[i];
    }
}

RegistroBase::Conocido RegistroBase::LoConocido() const
{
    Conocido c;
    c.leidos.reserve(m_columnas.size());
    c.enBase.reserve(m_columnas.size());
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        c.leidos.push_back(leido(i));
        c.enBase.push_back(enBase(i));
    }
    c.textosEnBase = m_textosEnBase;
    c.enLaBase = m_enLaBase;
    return c;
}

void RegistroBase::VuelvoA(const Conocido &conocido)
{
    m_comoAlHacerse = false;
    m_leidos = conocido.leidos;
    m_enBase = conocido.enBase;
    m_tocadas.assign(m_columnas.size(), true);
    m_textosEnBase = conocido.textosEnBase;
    m_enLaBase = conocido.enLaBase;
}

void RegistroBase::tomoFoto()
{
    m_tocadas.assign(m_columnas.size(), false);
}

int RegistroBase::indiceDe(const QString &nombre) const
{
    // Names are mostly asked for as the class writes them: the exact name is looked up first.
    if (const auto hallado = m_descripcion->porNombre.constFind(nombre);
        hallado != m_descripcion->porNombre.cend())
        return *hallado;
    const auto hallado = m_descripcion->porNombreEnMayusculas.constFind(nombre.trimmed().toUpper());
    return hallado != m_descripcion->porNombreEnMayusculas.cend() ? *hallado : -1;
}

QVariant RegistroBase::Propiedad(const QString &nombre) const
{
    const int i = indiceDe(nombre);
    if (i >= 0)
        return valor(i);
    m_error = ErrorBaseDatos{
        kPropiedadInexistente, QStringLiteral("La propiedad no existe"), m_tabla, {}, 0, {}, {}};
    return {};
}

bool RegistroBase::setPropiedad(const QString &nombre, const QVariant &v)
{
    const int i = indiceDe(nombre);
    if (i < 0) {
        m_error = ErrorBaseDatos{kPropiedadInexistente,
                                 QStringLiteral("La propiedad no existe"),
                                 m_tabla,
                                 {},
                                 0,
                                 {},
                                 {}};
        return false;
    }
    asigno(i, v);
    return true;
}

bool RegistroBase::presente(int columna) const
{
    const Columna &c = m_columnas[static_cast<std::size_t>(columna)];
    if (c.porTalle && (m_conexion == nullptr || !m_conexion->Talle))
        return false;
    if (c.instalacion.isEmpty())
        return true;
    if (m_conexion == nullptr)
        return false;
    for (const QStringView codigo : QStringView(c.instalacion).tokenize(u','))
        if (codigo == m_conexion->NMOD)
            return true;
    return false;
}

bool RegistroBase::esSello(const QString &nombre) const
{
    return m_sellos &&
           (nombre == m_sellos->alta || nombre == m_sellos->usuario ||
            nombre == m_sellos->modificacion || nombre == m_sellos->usuarioModificacion);
}

QVariant RegistroBase::enlazado(int columna) const
{
    return enlazadoDe(columna, valor(columna));
}

QVariant RegistroBase::enlazadoDe(int columna, const QVariant &v) const
{
    // The values a record holds are of their columns' types already, and an insert binds a
    // hundred of them: those are bound as they stand, without a conversion to the same type.
    const Columna &c = m_columnas[static_cast<std::size_t>(columna)];
    switch (c.tipo) {
    case Tipo::Texto: {
        // Most of a row's texts are empty, which is bound as NULL as any text of blanks is.
        const QString t = v.toString();
        if (t.isEmpty())
            return {};
        return RutinasBaseDatos::ValorTexto(c.largoAlGrabar > 0 ? t.left(c.largoAlGrabar) : t);
    }
    case Tipo::Doble:
        return v.typeId() == QMetaType::Double ? v : QVariant(v.toDouble());
    case Tipo::Simple:
        return deSimple(v.toFloat());
    case Tipo::Fecha:
        return v.typeId() == QMetaType::QDate ? v : QVariant(v.toDate());
    case Tipo::FechaHora:
        return v.typeId() == QMetaType::QDateTime ? v : QVariant(v.toDateTime());
    case Tipo::Entero:
        return v.typeId() == QMetaType::Int ? v : QVariant(v.toInt());
    }
    return {};
}

QStringList RegistroBase::clavesEfectivas(const QStringList &ids) const
{
    QStringList claves;
    int k = 0;
    for (const int i : m_descripcion->claves) {
        const QString id = ids.value(k++);
        claves << (id.trimmed().isEmpty() ? textoDe(i) : id);
    }
    return claves;
}

QString RegistroBase::condicion(const QStringList &claves, QVariantList &valores) const
{
    int k = 0;
    for (const int i : m_descripcion->claves)
        valores << enlazadoDe(i, convertido(i, claves.value(k++)));
    return m_descripcion->condicionDeClave;
}

QString RegistroBase::condicionDe(Fila fila, QVariantList &valores) const
{
    for (const int i : m_descripcion->claves)
        valores << enlazadoDe(i, deFila(fila, static_cast<std::size_t>(i)));
    return m_descripcion->condicionDeClave;
}

bool RegistroBase::claveCambiada() const
{
    for (const int i : m_descripcion->claves) {
        const auto c = static_cast<std::size_t>(i);
        if (difieren(i, m_valores[c], enBase(c)))
            return true;
    }
    return false;
}

QStringList RegistroBase::claveDe(Fila fila) const
{
    QStringList clave;
    for (const int i : m_descripcion->claves)
        clave << deFila(fila, static_cast<std::size_t>(i)).toString();
    return clave;
}

QString RegistroBase::TextoDeClave(const QStringList &claves) const
{
    return claves.join(QStringLiteral(" - "));
}

QString RegistroBase::Aviso(bool existente, const QStringList &claves) const
{
    return m_entidad + QLatin1Char(' ') + TextoDeClave(claves) +
           (existente ? QStringLiteral(" Existente.") : QStringLiteral(" Inexistente."));
}

QString RegistroBase::Titulo(Operacion operacion) const
{
    return TituloDe(operacion, m_entidad);
}

QString RegistroBase::TituloDe(Operacion operacion, const QString &nombre)
{
    switch (operacion) {
    case Operacion::Leer:
        return QStringLiteral("Leyendo ") + nombre;
    case Operacion::Insertar:
        return QStringLiteral("Insertando ") + nombre;
    case Operacion::Actualizar:
        return QStringLiteral("Actualizando ") + nombre;
    case Operacion::Eliminar:
        return QStringLiteral("Eliminando ") + nombre;
    case Operacion::Clausula:
        break;
    }
    return nombre;
}

bool RegistroBase::EscriboEnActualizacion(int columna) const
{
    return m_columnas[static_cast<std::size_t>(columna)].actualizable;
}

void RegistroBase::informo(const QString &titulo, bool fatal)
{
    const ErrorBaseDatos &e = m_conexion->Error();
    QString texto;
    if (!m_conexion->MostrarErrores) {
        texto = QStringLiteral("Error Nº: ") + QString::number(e.Number) + QStringLiteral("\n\n") +
                e.Description + QStringLiteral("\n\n");
        if (!e.Source.isEmpty())
            texto += QStringLiteral("(Origen: ") + e.Source + QStringLiteral(")\n\n");
    }
    if (fatal)
        RutinasBaseDatos::TerminoPorFalla(*m_conexion, titulo, texto);
    else
        RutinasBaseDatos::InformoFalla(*m_conexion, titulo, texto, titulo);
}

void RegistroBase::informoFilaCambiada(const QString &titulo, const QString &sentencia)
{
    // Inside a save of a record window the save tells the user, naming the record, and offers
    // to read it again; the change is only logged here.
    if (GrabacionRegistro::AvisoCambioAjeno(*m_conexion, titulo, sentencia))
        return;
    // Reported as a recordset reports it: the connection logs it (and shows its own message
    // when it shows its errors); the user is invited to read the row again, with no mail.
    m_conexion->InformoFilaCambiada(titulo, sentencia);
    if (!m_conexion->MostrarErrores)
        aviso(QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima ACEPTAR "
                             "para volver a intentar."),
              titulo);
}

void RegistroBase::aviso(const QString &texto, const QString &titulo) const
{
    if (m_conexion->ClaseServidora)
        return;
    // A record refuses a write from inside a posting: the user reads why once the posting has
    // let go the rows it held, so that no other workstation waits on the reading.
    m_conexion->MuestroFueraDeTransaccion(
        [texto, titulo] { Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo); });
}

bool RegistroBase::abro(const QString &sentencia, const QVariantList *valores,
                        const QString &titulo, Recordset &rst, bool fatal)
{
    const bool conFilas =
        valores != nullptr
            ? m_conexion->OpenRecordset(sentencia, *valores, rst, m_conexion->TipoDeCursor,
                                        m_conexion->UbicacionCursor, titulo)
            : m_conexion->OpenRecordset(sentencia, rst, m_conexion->TipoDeCursor,
                                        m_conexion->UbicacionCursor, titulo);
    // A read the server gave up for a deadlock, inside a posting that is then made again, is
    // reported as a failed statement: the posting rolls back and tries once more.
    if (m_conexion->Fallo())
        informo(titulo, fatal && !(m_conexion->ReintentaInterbloqueos() &&
                                   m_conexion->FalloPorInterbloqueo()));
    return conFilas && !m_conexion->Fallo();
}

bool RegistroBase::NadaImpide(const std::vector<Impedimento> &impedimentos, bool mensaje,
                              const QString &nombre)
{
    const QString titulo = QStringLiteral("Verificando Eliminación");
    for (const Impedimento &i : impedimentos) {
        Recordset rst;
        if (!abro(i.sentencia, &i.valores, titulo, rst))
            continue;
        if (mensaje)
            Dialogos::MsgBox(nombre + i.mensaje, Dialogos::Icono::Critico, titulo);
        return false;
    }
    return true;
}

bool RegistroBase::ejecuto(const QString &sentencia, const QString &titulo)
{
    if (m_conexion->Execute(sentencia, titulo))
        return true;
    informo(titulo, false);
    return false;
}

bool RegistroBase::ejecuto(const QString &sentencia, const QVariantList &valores,
                           const QString &titulo, qint32 *afectados)
{
    if (m_conexion->Execute(sentencia, valores, titulo, afectados))
        return true;
    informo(titulo, false);
    return false;
}

bool RegistroBase::LeerPorClave(const QStringList &ids, bool mensajeInexistente,
                                const QString &poClausula)
{
    const QString titulo = Titulo(Operacion::Leer);
    const QStringList claves = clavesEfectivas(ids);
    // A whole clause is no key: its warning names none.
    if (!poClausula.trimmed().isEmpty())
        return leoFila(poClausula, nullptr, titulo, mensajeInexistente, Aviso(false, {}));
    QVariantList valores;
    const QString sentencia = QStringLiteral("SELECT * FROM ") + m_tabla +
                              QStringLiteral(" WHERE ") + condicion(claves, valores);
    return leoFila(sentencia, &valores, titulo, mensajeInexistente, Aviso(false, claves));
}

bool RegistroBase::LeerColumnasPorClave(const QStringList &ids, const QStringList &columnas,
                                        bool mensajeInexistente)
{
    const QStringList claves = clavesEfectivas(ids);
    QStringList leidas;
    for (const Columna &c : m_columnas)
        if (c.clave)
            leidas << c.nombre;
    for (const QString &c : columnas)
        if (!leidas.contains(c, Qt::CaseInsensitive))
            leidas << c;
    QVariantList valores;
    const QString sentencia = QStringLiteral("SELECT ") + leidas.join(QLatin1Char(',')) +
                              QStringLiteral(" FROM ") + m_tabla + QStringLiteral(" WHERE ") +
                              condicion(claves, valores);
    return leoFila(sentencia, &valores, Titulo(Operacion::Leer), mensajeInexistente,
                   Aviso(false, claves));
}

bool RegistroBase::LeerConsulta(const QString &sentencia, const QVariantList &valores,
                                bool mensajeInexistente, const QString &aviso)
{
    return leoFila(sentencia, &valores, Titulo(Operacion::Leer), mensajeInexistente, aviso);
}

bool RegistroBase::leoFila(const QString &sentencia, const QVariantList *valores,
                           const QString &titulo, bool mensajeInexistente, const QString &aviso)
{
    Recordset rst;
    if (!abro(sentencia, valores, titulo, rst)) {
        if (mensajeInexistente && !m_conexion->Fallo())
            Dialogos::MsgBox(aviso, Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    CargoDe(rst);
    return true;
}

void RegistroBase::CargoDe(const Recordset &rst)
{
    m_comoAlHacerse = false;
    // The row read replaces the snapshot whole: the values left behind are not kept.
    for (std::size_t i = 0; i < m_columnas.size(); ++i)
        m_valores[i] = m_descripcion->porDefecto[i];
    m_textosEnBase.clear();
    // Each column takes the first field of its name. A query of the whole row gives its fields
    // in the table's order, which is the class's or the one it states: a field is first taken
    // as the column after the last one met in either order, and only when it is neither is it
    // searched by name (a column the class does not hold, a query of an order of its own).
    const int campos = rst.FieldCount();
    const auto columnas = static_cast<int>(m_columnas.size());
    std::vector<bool> cargadas(m_columnas.size(), false);
    int enClase = 0;
    std::size_t enTabla = 0;
    const auto es = [this](int columna, const QString &nombre) {
        const QString &suyo = m_columnas[static_cast<std::size_t>(columna)].nombre;
        return suyo.size() == nombre.size() && suyo.compare(nombre, Qt::CaseInsensitive) == 0;
    };
    for (int k = 0; k < campos; ++k) {
        const QString nombre = rst.FieldName(k);
        int i = -1;
        if (enClase < columnas && es(enClase, nombre))
            i = enClase;
        else if (enTabla < m_ordenDeTabla.size() && m_ordenDeTabla[enTabla] >= 0 &&
                 es(m_ordenDeTabla[enTabla], nombre))
            i = m_ordenDeTabla[enTabla];
        else
            i = indiceDe(nombre);
        if (i < 0)
            continue;
        enClase = i + 1;
        const auto enOrden = std::find(
            m_ordenDeTabla.begin() + static_cast<std::ptrdiff_t>(enTabla), m_ordenDeTabla.end(), i);
        if (enOrden != m_ordenDeTabla.end())
            enTabla = static_cast<std::size_t>(enOrden - m_ordenDeTabla.begin()) + 1;
        const auto c = static_cast<std::size_t>(i);
        if (cargadas[c] || !presente(i))
            continue;
        cargadas[c] = true;
        cargoLeido(c, rst.Fields(k));
    }
    tomoFoto();
    m_enLaBase = true;
}

void RegistroBase::cargoLeido(std::size_t i, const QVariant &leido)
{
    const Columna &c = m_columnas[i];
    // A column the statement did not select, or a NULL number or date, keeps its default.
    if (!leido.isValid() || (leido.isNull() && c.tipo != Tipo::Texto))
        return;
    if (c.tipo == Tipo::Texto) {
        const QString leidoTal = leido.toString();
        const QString t =
            c.conservaBlancosIniciales ? Dialecto::SinBlancosFinales(leidoTal) : leidoTal.trimmed();
        m_valores[i] = TextoLeido(static_cast<int>(i), t);
        // A write finds the row by the text as SQL trims it, which keeps a last line end.
        const QString guardado = c.conservaBlancosIniciales ? Dialecto::SinBlancosFinales(leidoTal)
                                                            : sinBlancosAlrededor(leidoTal);
        if (m_valores[i].toString() != guardado)
            m_textosEnBase.insert(static_cast<int>(i), guardado);
    } else {
        m_valores[i] = convertido(static_cast<int>(i), leido);
    }
}

bool RegistroBase::ReleoColumnas(const QString &sentencia, const QVariantList &valores,
                                 const std::vector<int> &columnas)
{
    m_comoAlHacerse = false;
    Recordset rst;
    if (!abro(sentencia, &valores, Titulo(Operacion::Leer), rst))
        return false;
    // The columns not read stand as this instance knows the database holds them, as a read of
    // the whole row would leave them: changes not written are dropped. A column not given a
    // value since all three were the same is already so.
    for (std::size_t i = 0; i < m_columnas.size(); ++i)
        if (m_tocadas[i])
            m_valores[i] = m_enBase[i];
    for (std::size_t k = 0; k < columnas.size(); ++k) {
        const auto i = static_cast<std::size_t>(columnas[k]);
        m_valores[i] = m_descripcion->porDefecto[i];
        m_textosEnBase.remove(columnas[k]);
        if (presente(columnas[k]))
            cargoLeido(i, rst.Fields(static_cast<int>(k)));
    }
    // Every column's three values are now the same.
    tomoFoto();
    m_enLaBase = true;
    return true;
}

bool RegistroBase::ExistePorClave(const QStringList &ids, bool mensajeExistente)
{
    const QString titulo = Titulo(Operacion::Leer);
    const QStringList claves = clavesEfectivas(ids);
    const QString primera =
        m_descripcion->claves.empty()
            ? QString()
            : m_columnas[static_cast<std::size_t>(m_descripcion->claves[0])].nombre;
    Recordset rst;
    QVariantList valores;
    const QString sentencia = QStringLiteral("SELECT ") + primera + QStringLiteral(" FROM ") +
                              m_tabla + QStringLiteral(" WHERE ") + condicion(claves, valores);
    const bool existe = abro(sentencia, &valores, titulo, rst);
    if (existe && mensajeExistente)
        Dialogos::MsgBox(Aviso(true, claves), Dialogos::Icono::Exclamacion, titulo);
    return existe;
}

bool RegistroBase::EliminarPorClave(const QStringList &ids, bool comoSeLeyo)
{
    const QString titulo = Titulo(Operacion::Eliminar);
    const QStringList claves = clavesEfectivas(ids);
    const bool laLeida = m_enLaBase && claves == claveDe(Fila::EnBase);
    QVariantList valores;
    QStringList condiciones{condicion(claves, valores)};
    if (comoSeLeyo && laLeida)
        for (std::size_t i = 0; i < m_columnas.size(); ++i) {
            const Columna &c = m_columnas[i];
            const int col = static_cast<int>(i);
            // The stamps follow every write, and say nothing the other columns do not.
            if (!c.clave && !esSello(c.nombre) && presente(col))
                condiciones << ComoSeLeyo(c, m_textosEnBase.value(col, enBase(i)), valores);
        }
    const QString sentencia = m_conexion->DeleteFrom + QLatin1Char(' ') + m_tabla +
                              QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    qint32 afectados = 0;
    if (!ejecuto(sentencia, valores, titulo, &afectados))
        return false;
    if (!laLeida)
        return true; // deleting a key that does not exist is no error
    if (afectados > 0) {
        m_enLaBase = false;
        return true;
    }
    if (comoSeLeyo) {
        // Still there, the row is no longer as read; gone, there is nothing to read again.
        if (ExistePorClave(claves, false)) {
            informoFilaCambiada(titulo, sentencia);
            return false;
        }
        m_enLaBase = false;
        aviso(QStringLiteral("El registro ya no existe"), titulo);
        return false;
    }
    m_enLaBase = false;
    // The row this instance read is gone: another workstation deleted it, not this one.
    aviso(m_entidad + QLatin1Char(' ') + TextoDeClave(claves) +
              QStringLiteral(" ya no existe: otra terminal lo eliminó."),
          titulo);
    return false;
}

bool RegistroBase::distinto(int columna) const
{
    const auto i = static_cast<std::size_t>(columna);
    return m_tocadas[i] && difieren(columna, m_valores[i], m_leidos[i]);
}

bool RegistroBase::distintoDeLaBase(int columna) const
{
    const auto i = static_cast<std::size_t>(columna);
    return m_tocadas[i] && difieren(columna, m_valores[i], m_enBase[i]);
}

bool RegistroBase::TomoCambios(const RegistroBase &mostrado, const RegistroBase &tipeado)
{
    std::vector<std::size_t> cambiadas;
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        const int c = static_cast<int>(i);
        const QVariant &antes = mostrado.m_valores[i];
        const QVariant &ahora = tipeado.m_valores[i];
        if (!difieren(c, ahora, antes))
            continue;
        if (difieren(c, m_valores[i], antes) && difieren(c, m_valores[i], ahora))
            return false;
        cambiadas.push_back(i);
    }
    for (const std::size_t i : cambiadas) {
        toco(i);
        m_valores[i] = tipeado.m_valores[i];
    }
    return true;
}

bool RegistroBase::difieren(int columna, const QVariant &a, const QVariant &b) const
{
    // Every write compares each column twice: values already of the column's type (as the
    // record keeps them) are compared where they stand, without a converted copy.
    const auto mismoTipo = [&a, &b](QMetaType::Type tipo) {
        return a.typeId() == tipo && b.typeId() == tipo;
    };
    switch (m_columnas[static_cast<std::size_t>(columna)].tipo) {
    case Tipo::Texto:
        if (mismoTipo(QMetaType::QString))
            return *static_cast<const QString *>(a.constData()) !=
                   *static_cast<const QString *>(b.constData());
        return a.toString() != b.toString();
    case Tipo::Doble:
        if (mismoTipo(QMetaType::Double))
            return *static_cast<const double *>(a.constData()) !=
                   *static_cast<const double *>(b.constData());
        return a.toDouble() != b.toDouble();
    case Tipo::Simple:
        return a.toFloat() != b.toFloat();
    case Tipo::Fecha:
        return a.toDate() != b.toDate();
    case Tipo::FechaHora:
        return a.toDateTime() != b.toDateTime();
    case Tipo::Entero:
        return a.toInt() != b.toInt();
    }
    return false;
}

QString RegistroBase::textoAuditoria(int columna, const QVariant &v) const
{
    // Numbers with the workstation's decimal mark and no thousands mark.
    const auto numero = [](double n, int cifras) {
        return QString::number(n, 'g', cifras)
            .replace(QLatin1Char('.'), RutinasGenerales::MarcasRegionales().decimal);
    };
    switch (m_columnas[static_cast<std::size_t>(columna)].tipo) {
    case Tipo::Texto:
        return v.toString();
    case Tipo::Doble:
        return numero(v.toDouble(), 15);
    case Tipo::Simple:
        return numero(static_cast<double>(v.toFloat()), 7);
    case Tipo::Fecha:
        return FormatoFecha::Texto(v.toDate());
    case Tipo::FechaHora:
        return FormatoFecha::Texto(v.toDateTime());
    case Tipo::Entero:
        return QString::number(v.toInt());
    }
    return {};
}

QString RegistroBase::Diferencias() const
{
    QString texto;
    for (const int c : m_ordenDeTabla) {
        const auto i = static_cast<std::size_t>(c);
        const Columna &col = m_columnas[i];
        // Sizes the company does not work with are not its data.
        if (col.auditoria == Auditoria::Fuera || !distinto(c) || (col.porTalle && !presente(c)))
            continue;
        texto += QStringLiteral(" ; ") + (col.etiqueta.isEmpty() ? col.nombre : col.etiqueta);
        // A secret's change is told without its values.
        if (col.auditoria == Auditoria::ConValores)
            texto += QStringLiteral(" = ") + textoAuditoria(c, leido(i)) + QStringLiteral(" - ") +
                     textoAuditoria(c, m_valores[i]);
    }
    return texto.mid(3);
}

bool RegistroBase::Grabar(const QString &opcion, const QString &poClausula)
{
    if (!poClausula.trimmed().isEmpty())
        return ejecuto(poClausula, Titulo(Operacion::Clausula));
    if (opcion == QLatin1String("I"))
        return inserto();
    if (opcion == QLatin1String("U"))
        return actualizo();
    return true;
}

const RegistroBase::Insercion &RegistroBase::insercion() const
{
    // Records are inserted by the thousand in batch runs: the text is made once for the class
    // and found again by everything it depends on, so that a record of another order or other
    // stamps, or a connection that changed its installation (NMOD) or started or stopped
    // keeping sizes (Talle) since the last insert, gets the text its own columns make; the
    // engine only translates the text when it runs it. The description outlives every record
    // on it, and an insertion made is never changed nor dropped.
    Descripcion::Inserciones &inserciones = *m_descripcion->inserciones;
    const std::lock_guard<std::mutex> tomado(inserciones.cerrojo);
    for (const auto &hecha : inserciones.hechas)
        if (hecha->talles == m_conexion->Talle && hecha->instalacion == m_conexion->NMOD &&
            hecha->orden == m_ordenInsercion && hecha->tabla == m_tabla &&
            hecha->sellos == m_sellos)
            return *hecha;
    auto nueva = std::make_unique<Insercion>();
    nueva->tabla = m_tabla;
    nueva->orden = m_ordenInsercion;
    nueva->sellos = m_sellos;
    nueva->instalacion = m_conexion->NMOD;
    nueva->talles = m_conexion->Talle;
    QString nombres;
    QString marcadores;
    int sellosDeCambioNombrados = 0;
    for (const int i : m_ordenInsercion) {
        if (!presente(i))
            continue;
        const Columna &columna = m_columnas[static_cast<std::size_t>(i)];
        const QString &nombre = columna.nombre;
        QString valor = QStringLiteral("?");
        if (columna.generada) {
            if (m_conexion->AutonumericoInsert(nombre).isEmpty())
                continue;
            valor = m_conexion->AutonumericoValue(m_tabla, nombre);
            valor.chop(1); // its comma
        }
        if (!nombres.isEmpty()) {
            nombres += QLatin1Char(',');
            marcadores += QLatin1Char(',');
        }
        nombres += nombre;
        marcadores += valor;
        if (columna.generada)
            continue;
        auto papel = Insercion::Papel::Valor;
        if (m_sellos && nombre == m_sellos->alta)
            papel = Insercion::Papel::Alta;
        else if (m_sellos && nombre == m_sellos->usuario)
            papel = Insercion::Papel::Usuario;
        else if (m_sellos &&
                 (nombre == m_sellos->modificacion || nombre == m_sellos->usuarioModificacion)) {
            papel = Insercion::Papel::Cambio;
            ++sellosDeCambioNombrados;
        }
        nueva->columnas.emplace_back(i, papel);
    }
    // A new row carries no change stamps, and the record holds none either, also those the
    // insert does not name (a table may keep them without the class holding them, and a class
    // may hold them without inserting them).
    if (m_sellos && sellosDeCambioNombrados < 2)
        for (const QString *sello : {&m_sellos->modificacion, &m_sellos->usuarioModificacion})
            if (const int i = indiceDe(*sello); i >= 0)
                nueva->sellosDeCambio.push_back(i);
    nueva->sentencia = QStringLiteral("INSERT INTO ") + m_tabla + QStringLiteral(" (") + nombres +
                       QStringLiteral(") VALUES (") + marcadores + QLatin1Char(')');
    inserciones.hechas.push_back(std::move(nueva));
    return *inserciones.hechas.back();
}

bool RegistroBase::inserto()
{
    const Insercion &hecha = insercion();
    QVariantList valores;
    valores.reserve(static_cast<qsizetype>(hecha.columnas.size()));
    for (const auto &[i, papel] : hecha.columnas)
        switch (papel) {
        case Insercion::Papel::Valor:
            valores << enlazado(i);
            break;
        case Insercion::Papel::Alta:
            // Stored to the second.
            valores << RutinasBaseDatos::AhoraAlSegundo();
            break;
        case Insercion::Papel::Usuario:
            valores << RutinasBaseDatos::ValorTexto(m_conexion->AppUserLoggin);
            break;
        case Insercion::Papel::Cambio:
            asigno(i, QVariant());
            valores << QVariant();
            break;
        }
    for (const int i : hecha.sellosDeCambio)
        asigno(i, QVariant());
    if (!ejecuto(hecha.sentencia, valores, Titulo(Operacion::Insertar)))
        return false;
    tomoFoto();
    m_textosEnBase.clear();
    m_enLaBase = true;
    return true;
}

QString RegistroBase::ComoSeLeyo(const Columna &c, const QVariant &v, QVariantList &enlazados)
{
    QString texto;
    agregoComoSeLeyo(texto, c, v, enlazados);
    return texto;
}

void RegistroBase::agregoComoSeLeyo(QString &texto, const Columna &c, const QVariant &v,
                                    QVariantList &enlazados)
{
    // Written piece by piece into the statement: an update of a posted line writes a few of
    // these, and a text with markers to fill would be read again for each.
    switch (c.tipo) {
    case Tipo::Texto: {
        // Texts compare without the blanks around them (the record's leading blanks kept),
        // as SQL's TRIM leaves them, and NULL as empty; a text cut when written is in the
        // database as cut.
        const QString t = c.largoAlGrabar > 0 ? v.toString().left(c.largoAlGrabar) : v.toString();
        enlazados << (c.conservaBlancosIniciales ? Dialecto::SinBlancosFinales(t)
                                                 : sinBlancosAlrededor(t));
        texto += (c.conservaBlancosIniciales ? QStringLiteral("COALESCE(RTRIM(")
                                             : QStringLiteral("COALESCE(TRIM(")) +
                 c.nombre + QStringLiteral("),'') = COALESCE(?,'')");
        return;
    }
    case Tipo::Doble:
        enlazados << v.toDouble();
        texto += QStringLiteral("COALESCE(") + c.nombre + QStringLiteral(",0) = ?");
        return;
    case Tipo::Simple: {
        // Any double that reads as the same single is that value, however it was written
        // (widened, or as its shortest decimal): those between the midpoints to its
        // neighbouring singles, which a double holds exactly. A neighbour is another value.
        const float f = v.toFloat();
        const auto mitadHacia = [f](float hacia) {
            const float vecino = std::nextafter(f, hacia);
            return std::isfinite(vecino)
                       ? (static_cast<double>(f) + static_cast<double>(vecino)) / 2
                       : static_cast<double>(f);
        };
        enlazados << mitadHacia(-HUGE_VALF) << mitadHacia(HUGE_VALF);
        texto += QStringLiteral("COALESCE(") + c.nombre + QStringLiteral(",0) BETWEEN ? AND ?");
        return;
    }
    case Tipo::Entero:
        enlazados << v.toInt();
        texto += QStringLiteral("COALESCE(") + c.nombre + QStringLiteral(",0) = ?");
        return;
    case Tipo::Fecha:
    case Tipo::FechaHora: {
        const bool vacia =
            c.tipo == Tipo::Fecha ? !v.toDate().isValid() : !v.toDateTime().isValid();
        if (vacia) {
            texto += c.nombre + QStringLiteral(" IS NULL");
            return;
        }
        enlazados << v;
        texto += c.nombre + QStringLiteral(" = ?");
        return;
    }
    }
}

bool RegistroBase::actualizo()
{
    QString sentencia;
    QVariantList valores;
    std::vector<int> escritas;
    for (const int col : m_ordenDeTabla) {
        const Columna &c = m_columnas[static_cast<std::size_t>(col)];
        if (c.clave)
            continue;
        // A column of the installation is rewritten whether it changed or not, unless it is one
        // written only when it changed. The unchanged columns, most of a row, are passed over
        // before the checks by name below: an update is made once per posted line.
        const bool siempre = !c.instalacion.isEmpty() && c.siempreEnActualizacion;
        if (!siempre && (!m_tocadas[static_cast<std::size_t>(col)] ||
                         (!distinto(col) && !distintoDeLaBase(col))))
            continue;
        if (esSello(c.nombre) || !presente(col) || !EscriboEnActualizacion(col))
            continue;
        if (escritas.empty())
            sentencia = QStringLiteral("UPDATE ") + m_tabla + QStringLiteral(" SET ");
        else
            sentencia += QLatin1Char(',');
        sentencia += c.nombre + QStringLiteral("=?");
        valores << enlazado(col);
        escritas.push_back(col);
    }
    if (escritas.empty())
        return true;
    const QString titulo = Titulo(Operacion::Actualizar);
    if (!m_enLaBase) {
        aviso(m_entidad + QLatin1Char(' ') + TextoDeClave(claveDe(Fila::Actual)) +
                  QStringLiteral(": no se leyó antes de modificarlo; la modificación no se graba."),
              titulo);
        return false;
    }
    // The key is compared value by value, as the columns are, and put in words only to refuse.
    if (claveCambiada()) {
        aviso(QStringLiteral("La clave de ") + m_entidad + QLatin1Char(' ') +
                  TextoDeClave(claveDe(Fila::EnBase)) +
                  QStringLiteral(" cambió desde que se leyó (") +
                  TextoDeClave(claveDe(Fila::Actual)) +
                  QStringLiteral("): la modificación no se graba."),
              titulo);
        return false;
    }
    if (m_sellos && SelloActualizacion()) {
        sentencia += QLatin1Char(',') + m_sellos->usuarioModificacion + QStringLiteral("=?,") +
                     m_sellos->modificacion + QStringLiteral("=?");
        valores << RutinasBaseDatos::ValorTexto(m_conexion->AppUserLoggin)
                << QDateTime::currentDateTime();
    }
    // The row as this instance knows it: its key, and each column written as it was read, or
    // as this write leaves it (another workstation that wrote the same value changed nothing
    // this one would undo).
    // The key as read, bound as it is held: never through its text and back.
    sentencia += QStringLiteral(" WHERE ") + condicionDe(Fila::EnBase, valores);
    for (const int col : escritas) {
        const auto i = static_cast<std::size_t>(col);
        const Columna &c = m_columnas[i];
        sentencia += QStringLiteral(" AND (");
        agregoComoSeLeyo(sentencia, c, m_textosEnBase.value(col, enBase(i)), valores);
        sentencia += QStringLiteral(" OR ");
        agregoComoSeLeyo(sentencia, c, m_valores[i], valores);
        sentencia += QLatin1Char(')');
    }
    qint32 afectados = 0;
    if (!ejecuto(sentencia, valores, titulo, &afectados))
        return false;
    if (afectados == 0) {
        informoFilaCambiada(titulo, sentencia);
        return false;
    }
    for (const int col : escritas) {
        // A column untouched holds in the database what it holds here already.
        if (m_tocadas[static_cast<std::size_t>(col)])
            m_enBase[static_cast<std::size_t>(col)] = m_valores[static_cast<std::size_t>(col)];
        m_textosEnBase.remove(col);
    }
    return true;
}
