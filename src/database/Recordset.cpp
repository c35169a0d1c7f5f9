#include "Recordset.h"

#include "clsConexion.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

#include <algorithm>
#include <limits>
#include <utility>

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;

namespace {

// A date-time as the program holds it: the date and the time of day written, whatever zone the
// driver marked (PostgreSQL's driver reads a time stamp as universal time). Every other value is
// left as read, in place.
void comoSeEscribio(QVariant &v)
{
    if (v.typeId() != QMetaType::QDateTime || v.isNull())
        return;
    const QDateTime dt = v.toDateTime();
    if (dt.timeSpec() != Qt::LocalTime)
        v = QDateTime(dt.date(), dt.time());
}

} // namespace

Recordset::Lectura::~Lectura()
{
    if (consulta)
        consulta->finish();
    // Let go early (a listing cancelled): nothing is left open on the server.
    if (!cursor.isEmpty() && !vidaConexion.expired())
        conexion->cierroCursor(cursor, sesion);
}

bool Recordset::Lectura::traigo(QList<QVariant> &fila)
{
    while (consulta) {
        if (consulta->next()) {
            fila.clear();
            fila.reserve(columnas);
            for (int i = 0; i < columnas; ++i)
                comoSeEscribio(fila.emplace_back(consulta->value(i)));
            return true;
        }
        QSqlError error = consulta->lastError();
        // The query is given back at once: a prepared one serves its next run, and SQLite keeps
        // its read snapshot only while a statement is open.
        consulta->finish();
        consulta.reset();
        bool informada = false;
        if (error.type() == QSqlError::NoError) {
            if (cursor.isEmpty() || vidaConexion.expired())
                return false;
            // The block is walked: the cursor gives the next.
            consulta = conexion->sigoCursor(cursor, error, informada);
            if (consulta)
                continue;
        }
        fallo = true;
        if (!vidaConexion.expired()) {
            if (!informada)
                conexion->informoLectura(*this, error);
            if (alFallar)
                alFallar();
        }
        return false;
    }
    return false;
}

bool Recordset::Lectura::siguiente(QList<QVariant> &fila)
{
    if (adelantadas.empty())
        return traigo(fila);
    fila = std::move(adelantadas.front());
    adelantadas.pop_front();
    return true;
}

void Recordset::Lectura::completo()
{
    QList<QVariant> fila;
    while (traigo(fila))
        adelantadas.push_back(std::move(fila));
}

bool Recordset::leoHasta(qsizetype indice)
{
    while (static_cast<qsizetype>(m_filas.size()) <= indice && m_lectura) {
        QList<QVariant> fila;
        if (!m_lectura->siguiente(fila)) {
            m_fallo = m_lectura->fallo;
            m_lectura.reset();
            break;
        }
        m_filas.push_back(std::move(fila));
    }
    return indice >= 0 && indice < static_cast<qsizetype>(m_filas.size());
}

void Recordset::setAlFallar(std::function<void()> accion)
{
    if (m_lectura)
        m_lectura->alFallar = std::move(accion);
}

bool Recordset::Fallo() const
{
    return m_fallo || (m_lectura && m_lectura->fallo && m_lectura->adelantadas.empty());
}

void Recordset::leoTodo()
{
    leoHasta(std::numeric_limits<qsizetype>::max() - 1);
}

bool Recordset::Bof() const
{
    return m_posicion < 0 || (m_filas.empty() && !m_lectura);
}

bool Recordset::Eof() const
{
    return m_posicion >= static_cast<qsizetype>(m_filas.size());
}

void Recordset::MoveFirst()
{
    CancelUpdate();
    m_posicion = 0;
    leoHasta(0);
}

void Recordset::MoveNext()
{
    CancelUpdate();
    if (Eof())
        return;
    if (m_soloFilaActual && m_lectura && m_filas.size() == 1) {
        // The next row is read into the current one's place, its fields' storage reused.
        if (m_lectura->siguiente(m_filas.front()))
            return;
        m_fallo = m_lectura->fallo;
        m_lectura.reset();
        m_filas.clear();
        return;
    }
    ++m_posicion;
    leoHasta(m_posicion);
}

void Recordset::MovePrevious()
{
    CancelUpdate();
    if (m_posicion >= 0)
        --m_posicion;
}

void Recordset::MoveLast()
{
    CancelUpdate();
    leoTodo();
    m_posicion = m_filas.empty() ? 0 : static_cast<qsizetype>(m_filas.size()) - 1;
}

void Recordset::setBookmark(qint32 marca)
{
    CancelUpdate();
    leoHasta(marca);
    m_posicion = std::clamp<qsizetype>(marca, -1, static_cast<qsizetype>(m_filas.size()));
}

QVariant Recordset::Fields(int indice) const
{
    if (indice < 0 || indice >= m_estructura.count())
        return {};
    if (m_edicion != Edicion::Ninguna)
        return m_valores.value(indice);
    if (m_posicion < 0 || m_posicion >= static_cast<qsizetype>(m_filas.size()))
        return {};
    return m_filas[static_cast<std::size_t>(m_posicion)].value(indice);
}

void Recordset::fijoEstructura(QSqlRecord estructura)
{
    m_estructura = std::move(estructura);
    m_tablasPorNombrar.clear();
    m_nombres.clear();
    m_conNombres = false;
    m_cuantosPocos = 0;
    m_indices.clear();
}

const QStringList &Recordset::nombres() const
{
    if (!m_conNombres) {
        m_nombres.clear();
        m_nombres.reserve(m_estructura.count());
        for (int i = 0; i < m_estructura.count(); ++i)
            m_nombres << m_estructura.fieldName(i);
        m_conNombres = true;
    }
    return m_nombres;
}

int Recordset::indiceDe(const QString &nombre) const
{
    // A name with a table before it is matched by the record itself, against its tables too.
    if (nombre.contains(QLatin1Char('.'))) {
        if (!m_tablasPorNombrar.empty() && !m_vidaOrigen.expired())
            m_origen->nombroTablas(m_estructura, std::exchange(m_tablasPorNombrar, {}));
        return m_estructura.indexOf(nombre);
    }
    if (m_indices.isEmpty()) {
        for (std::size_t i = 0; i < m_cuantosPocos; ++i)
            if (m_pocos[i].first == nombre)
                return m_pocos[i].second;
        if (m_cuantosPocos < kPocos) {
            m_pocos[m_cuantosPocos] = {nombre, m_estructura.indexOf(nombre)};
            return m_pocos[m_cuantosPocos++].second;
        }
        // Every name hashed once, the last inserted first so that the first field of a name
        // is the one kept.
        const QStringList &todos = nombres();
        m_indices.reserve(todos.size());
        for (qsizetype i = todos.size() - 1; i >= 0; --i)
            m_indices.insert(NombreSinCaso{todos[i]}, static_cast<int>(i));
        m_cuantosPocos = 0;
    }
    return m_indices.value(NombreSinCaso{nombre}, -1);
}

QVariant Recordset::Fields(const QString &nombre) const
{
    return Fields(indiceDe(nombre));
}

bool Recordset::setField(const QString &nombre, const QVariant &valor)
{
    return setField(indiceDe(nombre), valor);
}

bool Recordset::setField(int indice, const QVariant &valor)
{
    if (indice < 0 || indice >= m_estructura.count())
        return false;
    if (m_edicion == Edicion::Ninguna) {
        if (Bof() || Eof())
            return false;
        m_edicion = Edicion::Modificando;
        m_valores = m_filas[static_cast<std::size_t>(m_posicion)];
        m_valores.resize(m_estructura.count());
        m_cambiados = QList<bool>(m_estructura.count(), false);
    }
    m_valores[indice] = valor;
    m_cambiados[indice] = true;
    return true;
}

bool Recordset::AddNew()
{
    if (!m_abierto)
        return false;
    m_edicion = Edicion::Agregando;
    m_valores = QList<QVariant>(m_estructura.count());
    m_cambiados = QList<bool>(m_estructura.count(), false);
    return true;
}

void Recordset::CancelUpdate()
{
    m_edicion = Edicion::Ninguna;
    m_valores.clear();
    m_cambiados.clear();
}

void Recordset::Close()
{
    *this = Recordset();
}

Recordset Recordset::EnMemoria(const QStringList &columnas, std::vector<QList<QVariant>> filas,
                               Acceso acceso)
{
    Recordset r;
    QSqlRecord estructura;
    for (const QString &c : columnas)
        estructura.append(QSqlField(c));
    r.fijoEstructura(std::move(estructura));
    // A row shorter than the columns stays as it is (what it lacks reads as null): rows read
    // from a file may be few fields each under a header of thousands.
    for (auto &fila : filas)
        if (fila.size() > columnas.size())
            fila.resize(columnas.size());
    r.m_filas = std::move(filas);
    r.m_abierto = true;
    r.m_actualizable = acceso == Acceso::Actualizable;
    return r;
}

bool Recordset::Update()
{
    if (m_conexion != nullptr) {
        // The rows can outlive the connection object that read them; then nothing is saved.
        if (m_vidaConexion.expired())
            return false;
        return m_conexion->UpdateRecordset(*this);
    }
    if (!m_actualizable)
        return false;
    if (m_edicion != Edicion::Ninguna)
        asientoFila();
    return true;
}

void Recordset::asientoFila()
{
    if (m_edicion == Edicion::Agregando) {
        m_filas.push_back(m_valores);
        m_posicion = static_cast<qsizetype>(m_filas.size()) - 1;
    } else if (m_edicion == Edicion::Modificando) {
        m_filas[static_cast<std::size_t>(m_posicion)] = m_valores;
    }
    CancelUpdate();
}
