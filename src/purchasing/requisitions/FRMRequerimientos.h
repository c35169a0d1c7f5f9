#pragma once

#include "DeclaracionControles.h"
#include "DosPaneles.h"
#include "MenusRequerimientos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "SesionRequerimiento.h"

#include <QWidget>

#include <functional>
#include <memory>

// "Requerimientos": the requisitions of the user's departments by approval state and emission
// dates, with the items of the current one, and the entry panel of one requisition: its header
// stored by "Ac&eptar" for a new one, its items entered one by one in the item dialog and saved
// with the header by "&Aceptar". The actions on the lists (new, delete, modify, reprint,
// approvals, rejections, attachments) arrive as codes at Procesar.
class FRMRequerimientos final : public VentanaDosPaneles
{
    Q_OBJECT

public:
    explicit FRMRequerimientos(QWidget *padre = nullptr);
    ~FRMRequerimientos() override;

    // The comment dialog of a print, on the comment buffer; tests answer it.
    std::function<void()> PidoComentario;

    Requerimientos::SesionRequerimiento &Sesion() { return m_sesion; }

    // "&Aceptar" of the browse: the filters applied.
    void Consulto();
    void Procesar(const QString &codigo);
    // The header's "Ac&eptar", the panel's "&Aceptar" and "&Cancelar".
    void AceptoCabecera();
    void Grabo();
    void Cancelo();
    // The entry grid: the row's item through the item dialog (a new item on an empty row).
    void EditoFila(int fila);
    void AgregoItem();
    void EliminoFila(int fila);
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void imprimo();
    void muestroItemsConsulta();
    void mandoCampos();
    void limpio();
    void muestroRequerimiento();
    void muestroEntrada(bool nuevo);
    void vuelvoAlBrowse();
    void refrescoEntrada();
    void menuCabezas();
    void menuItems();
    // The entry grid's menu: "Nuevo" on a row without item, "Eliminar" and "Modificar" on one
    // with it, acting as Insert, Delete and Enter.
    void menuEntrada();
    void eliminoItemsConsulta();
    void eliminoRequerimiento();
    void ejecuto(const QString &codigo);
    bool barrada(int posicion) const;
    MenusRequerimientos::Cabeza cabezaActual() const;
    QString valorCabeza(const char *campo) const;

    Requerimientos::SesionRequerimiento m_sesion;
    QString m_modo;
    QString m_bloqueos;
    bool m_itemsConFoco = false;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    QWidget *PNLCabeza = nullptr;
    QWidget *PNLDatos = nullptr;
    GrillaArreglo *TBLElementos = nullptr;
    QLabel *LBLNumero = nullptr;
    QPushButton *CMDAceptar = nullptr;
};
