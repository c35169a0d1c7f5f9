#pragma once

#include "ClsArticulo.h"
#include "ItemCompra.h"
#include "RutinasGeneralesFormularios.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
namespace Campos {
class Tabla;
}

// The requisition item dialog: the article, its presentation, packages and units, the
// additional description, the due date, the suggested supplier, the sector and buyer, the
// requester and the accounting allocation. An item of an approved requisition changes only its
// description and due date. "&Aceptar" checks the item in order and hands it back; "&Cancelar"
// leaves it as it came.
class FRMArtREQCarga final : public QDialog, public VentanaConEnter
{
    Q_OBJECT

public:
    FRMArtREQCarga(ItemCompra &item, QWidget *padre = nullptr);
    ~FRMArtREQCarga() override;

    void CargaInicial();
    // The article typed: found and enabled, the item's supplier, presentation and buyers from
    // it; the focus stays in the field when not.
    bool LeoArticulo();
    bool LeeImputacion();
    bool LeeCCosto();
    bool LeeANegocio();
    void Acepto();
    EfectoEnter AlEnter(QWidget *control) override;

private:
    // The lookups, the calendar and the calculator of the right button.
    void conectoConsultas();
    ItemCompra tomo() const;
    void leoPresentacion();
    void bultosAUnidades();
    void nombre(const char *control, const QString &texto);
    // The cost centre or business area typed, read with its messages when its field is open.
    bool leoCodigo(const char *control, const char *rotulo,
                   bool (*leo)(QString &, QString &, bool));

    ItemCompra &m_item;
    ClsArticulo m_articulo;
    QString m_bloqueos;
    double m_porBulto = 1;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
